// The one place stb_image_write is compiled (stb_image and stb_truetype are the engine's, in
// platform/image_decode.cpp and platform/font_file_check.cpp). Their headers come from Debian's libstb-dev;
// the browser build compiles the same headers.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
