#pragma once

// OpenGL ES 3.0, seen only inside the renderer.
#include <GLES3/gl3.h>
