#pragma once

#include <string>

#include "engine/render/gpu/Gl.h"

namespace engine {

// A linked shader program and the locations of the uniforms the renderer sets (-1 where a program lacks one).
struct Program {
    GLuint id = 0;
    GLint viewProj = -1, model = -1, normalMatrix = -1, bones = -1, shadowMatrix = -1, color = -1, emission = -1;
    GLint sunDir = -1, sunColor = -1, skyAmbient = -1, groundAmbient = -1, zenith = -1, horizon = -1, ground = -1;
    GLint shadowStrength = -1, shadowTexel = -1, shadows = -1, shadowMap = -1, unlit = -1, cameraPos = -1, fog = -1;
    GLint inverseViewProj = -1, shape = -1, textured = -1, additive = -1, texture = -1, screen = -1;
};

// Compiles and links `#version 300 es`, the defines, then each source; throws GraphicsError with the log on failure.
Program BuildProgram(const std::string& name, const std::string& defines, const char* vertex, const char* fragment);
void DeleteProgram(Program& program);

}  // namespace engine
