// The one place stb_truetype and stb_image_write are compiled (stb_image is the engine's, in
// platform/image_decode.cpp). Their headers come from Debian's libstb-dev; the browser build compiles the
// same headers.
#define STB_TRUETYPE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#include <stb/stb_truetype.h>
