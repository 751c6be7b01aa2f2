#pragma once
// OpenGL ES 3.0: the desktop's Mesa and the browser's WebGL2 both speak it.
#include <GLES3/gl3.h>
