#include "engine/render/gpu/GpuCache.h"

#include <cstddef>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
void Free(GpuCache::GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    m = {};
}
}  // namespace

GpuCache::~GpuCache() {
    for (auto& [key, entry] : _meshes) Free(entry.gpu);
    for (auto& [key, entry] : _textures) glDeleteTextures(1, &entry.id);
}

const GpuCache::GpuMesh& GpuCache::Get(const Mesh& mesh) {
    MeshEntry& e = _meshes[&mesh];
    if (e.life == mesh.Life() && e.version == mesh.Version() && e.gpu.vao) return e.gpu;
    // A new mesh at an old address, or a changed one: upload again.
    e.life = mesh.Life();
    e.version = mesh.Version();
    if (!e.gpu.vao) {
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ibo);
    }
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Vertices().size() * sizeof(MeshVertex)),
                 mesh.Vertices().data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.Indices().size() * sizeof(std::uint32_t)),
                 mesh.Indices().data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(offsetof(MeshVertex, bone)));
    glBindVertexArray(0);
    e.gpu.indexCount = static_cast<GLsizei>(mesh.Indices().size());
    return e.gpu;
}

GLuint GpuCache::Get(const Texture& texture) {
    TextureEntry& e = _textures[&texture];
    if (e.life == texture.Life() && e.version == texture.Version() && e.id) return e.id;
    e.life = texture.Life();
    e.version = texture.Version();
    if (!e.id) glGenTextures(1, &e.id);
    glBindTexture(GL_TEXTURE_2D, e.id);
    const Image& image = texture.Pixels();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.empty() ? nullptr : image.rgba.data());
    const GLint filter = texture.Smooth() ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return e.id;
}

void GpuCache::Sweep() {
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (!it->second.life || !it->second.life->alive) {
            Free(it->second.gpu);
            it = _meshes.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = _textures.begin(); it != _textures.end();) {
        if (!it->second.life || !it->second.life->alive) {
            glDeleteTextures(1, &it->second.id);
            it = _textures.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
