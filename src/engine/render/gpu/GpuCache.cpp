/*
 * Keeps OpenGL copies of meshes and textures, keyed by object address. A lookup compares the
 * stored life and version with the object's own and uploads again when either differs. Shadow
 * meshes have their own map, because the same mesh has different buffers there. Sweep frees copies
 * whose objects are gone, and the destructor frees the rest; all of this needs the GL context to
 * be current.
 */
#include "engine/render/gpu/GpuCache.h"

#include <cstddef>
#include <cstring>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
void Free(GpuCache::GpuMesh& m) {
    if (m.vao) glDeleteVertexArrays(1, &m.vao);
    if (m.vbo) glDeleteBuffers(1, &m.vbo);
    if (m.ibo) glDeleteBuffers(1, &m.ibo);
    // Clears the names so that a freed mesh does not look uploaded.
    m = {};
}
}  // namespace

GpuCache::~GpuCache() {
    for (auto& [key, entry] : _meshes) Free(entry.gpu);
    for (auto& [key, entry] : _shadowMeshes) Free(entry.gpu);
    for (auto& [key, entry] : _textures) glDeleteTextures(1, &entry.id);
}

// The map lookup creates an empty entry on first use, which Upload then fills. The returned
// reference survives later insertions, but not the Sweep that erases the entry.
const GpuCache::GpuMesh& GpuCache::Get(const Mesh& mesh) { return Upload(_meshes[&mesh], mesh, false); }

const GpuCache::GpuMesh& GpuCache::GetShadow(const Mesh& mesh) { return Upload(_shadowMeshes[&mesh], mesh, true); }

// Shared by the drawing and shadow paths; weld selects merging. The vertex layout is the same for
// both, and only the vertex count and the index values differ.
const GpuCache::GpuMesh& GpuCache::Upload(MeshEntry& e, const Mesh& mesh, bool weld) {
    // The address alone cannot identify a mesh, since a new one may reuse it. The entry holds on
    // to the old life object, so a new mesh's life cannot compare equal to it.
    if (e.life == mesh.Life() && e.version == mesh.Version() && e.gpu.vao) return e.gpu;
    // A new mesh at an old address, or a changed one: upload again.
    e.life = mesh.Life();
    e.version = mesh.Version();
    // GL names are created once; a changed mesh refills the same buffers.
    if (!e.gpu.vao) {
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ibo);
    }
    // The pointers start at the mesh's own lists and move to the merged ones only when welding, so
    // the plain path copies nothing on the CPU.
    const std::vector<MeshVertex>* vertices = &mesh.Vertices();
    const std::vector<std::uint32_t>* indices = &mesh.Indices();
    std::vector<MeshVertex> welded;
    std::vector<std::uint32_t> remapped;
    if (weld) {
        // The bone is part of the key because corners at one place may move apart when their bones
        // move.
        struct Key {
            Vector3 position;
            std::uint32_t bone;
            bool operator==(const Key&) const = default;
        };
        struct Hash {
            std::size_t operator()(const Key& k) const {
                std::uint32_t bits[4];
                std::memcpy(bits, &k.position, sizeof(Vector3));
                bits[3] = k.bone;
                std::size_t h = 1469598103934665603ull;
                for (std::uint32_t b : bits) h = (h ^ b) * 1099511628211ull;
                return h;
            }
        };
        std::unordered_map<Key, std::uint32_t, Hash> seen;
        std::vector<std::uint32_t> slot(vertices->size());
        for (std::size_t i = 0; i < vertices->size(); ++i) {
            const MeshVertex& v = (*vertices)[i];
            // Offers the next free slot, but a key seen before keeps its first one. Corners A, B,
            // A get slots 0, 1, 0, and the indices 0, 1, 2 become 0, 1, 0, so the index count
            // stays the same.
            auto [it, added] = seen.try_emplace(Key{v.position, v.bone}, static_cast<std::uint32_t>(welded.size()));
            if (added) welded.push_back(v);
            slot[i] = it->second;
        }
        remapped.reserve(indices->size());
        for (std::uint32_t i : *indices) remapped.push_back(slot[i]);
        vertices = &welded;
        indices = &remapped;
    }
    // The vertex array must be bound first: it records the index buffer binding and the attribute
    // setup that follow.
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices->size() * sizeof(MeshVertex)), vertices->data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices->size() * sizeof(std::uint32_t)),
                 indices->data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer captures the buffer bound to GL_ARRAY_BUFFER at this moment, so the
    // vertex buffer must still be bound.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    // Colour bytes are normalised, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glEnableVertexAttribArray(3);
    // The integer form keeps the bone as a whole number; the plain call would convert it to float.
    glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, stride, reinterpret_cast<void*>(offsetof(MeshVertex, bone)));
    // Unbinding keeps later index buffer bindings from changing this mesh's vertex array.
    glBindVertexArray(0);
    e.gpu.indexCount = static_cast<GLsizei>(indices->size());
    return e.gpu;
}

GLuint GpuCache::Get(const Texture& texture) {
    TextureEntry& e = _textures[&texture];
    // A hit returns the name without binding it, while an upload leaves the texture bound, so
    // callers should not count on either state.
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
    // Only level 0 is uploaded, and GL's default minifying filter expects mipmaps, so a filter
    // without them must be set for the texture to be usable.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return e.id;
}

// Entries share the life object, not the mesh or texture itself, so the cache never keeps those
// alive. It reads the alive flag and leaves the key pointer alone, as that may point to a
// destroyed object.
void GpuCache::Sweep() {
    for (auto* meshes : {&_meshes, &_shadowMeshes})
        for (auto it = meshes->begin(); it != meshes->end();) {
            if (!it->second.life || !it->second.life->alive) {
                Free(it->second.gpu);
                // Erasing returns the next entry, so the loop advances by hand only when it keeps
                // one.
                it = meshes->erase(it);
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
