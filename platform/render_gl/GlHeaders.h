#pragma once

// The OpenGL ES 3.0 API. Desktop GL 3.3 core contexts serve the same calls (its functions are a superset).
#include <GLES3/gl3.h>
