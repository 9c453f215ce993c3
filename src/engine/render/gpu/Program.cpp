/*
 * Turns a pair of shader sources into a linked program with its uniform locations looked up.
 * BuildProgram compiles both stages through Compile and links them; if a step fails, it throws
 * GraphicsError with the driver's log after deleting what was made so far. The returned Program
 * holds the GL name until DeleteProgram gives it back.
 */
#include "engine/render/gpu/Program.h"

#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

namespace {
GLuint Compile(const std::string& name, GLenum kind, const std::string& defines, const char* source) {
    // GLSL wants #version before anything else, so it goes ahead of the defines and the source,
    // and a source must not bring its own.
    const std::string header = "#version 300 es\n" + defines;
    const char* parts[] = {header.c_str(), source};
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char keeps log.data() a valid empty string when the driver reports
        // length 0.
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        glDeleteShader(shader);
        throw GraphicsError("shader " + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                            " does not compile: " + log.data());
    }
    return shader;
}
}  // namespace

Program BuildProgram(const std::string& name, const std::string& defines, const char* vertex, const char* fragment) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, defines, vertex);
    GLuint fs = 0;
    try {
        fs = Compile(name, GL_FRAGMENT_SHADER, defines, fragment);
    } catch (...) {
        glDeleteShader(vs);
        throw;
    }
    Program p;
    p.id = glCreateProgram();
    glAttachShader(p.id, vs);
    glAttachShader(p.id, fs);
    glLinkProgram(p.id);
    // Shaders still attached are just marked here and go away with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(p.id, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
        glGetProgramInfoLog(p.id, length, nullptr, log.data());
        glDeleteProgram(p.id);
        throw GraphicsError("shader " + name + " does not link: " + log.data());
    }
    // A uniform the linked program does not use gives -1, which glUniform calls ignore, so one
    // struct fits every program.
    auto at = [&](const char* uniform) { return glGetUniformLocation(p.id, uniform); };
    p.viewProj = at("uViewProj");
    p.model = at("uModel");
    p.normalMatrix = at("uNormalMatrix");
    p.bones = at("uBones");
    p.shadowMatrix = at("uShadowMatrix");
    p.color = at("uColor");
    p.emission = at("uEmission");
    p.sunDir = at("uSunDir");
    p.sunColor = at("uSunColor");
    p.skyAmbient = at("uSkyAmbient");
    p.groundAmbient = at("uGroundAmbient");
    p.zenith = at("uZenith");
    p.horizon = at("uHorizon");
    p.ground = at("uGround");
    p.shadowStrength = at("uShadowStrength");
    p.shadowTexel = at("uShadowTexel");
    p.shadows = at("uShadows");
    p.shadowMap = at("uShadowMap");
    p.unlit = at("uUnlit");
    p.cameraPos = at("uCameraPos");
    p.fog = at("uFog");
    p.inverseViewProj = at("uInverseViewProj");
    p.shape = at("uShape");
    p.textured = at("uTextured");
    p.additive = at("uAdditive");
    p.texture = at("uTexture");
    p.screen = at("uScreen");
    // glUniform1i acts on the program in use. Sampler units stay with the program, so they are set
    // once here: colour texture on unit 0 and shadow map on unit 1, where GpuRenderer binds them.
    glUseProgram(p.id);
    if (p.texture >= 0) glUniform1i(p.texture, 0);
    if (p.shadowMap >= 0) glUniform1i(p.shadowMap, 1);
    glUseProgram(0);
    return p;
}

void DeleteProgram(Program& program) {
    if (program.id) glDeleteProgram(program.id);
    program.id = 0;
}

}  // namespace engine
