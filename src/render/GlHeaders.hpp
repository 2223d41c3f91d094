#pragma once

// The one place the OpenGL declarations come in; Mesa exports the 3.3 core entry points, so no
// loader is needed.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif
#include <GL/glcorearb.h>
