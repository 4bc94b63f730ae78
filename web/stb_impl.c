// Debian's libstb holds these implementations for the desktop build; the browser build compiles
// them itself from the same headers (stb_vorbis.h carries its implementation unless told not to).
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_PERLIN_IMPLEMENTATION
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_perlin.h>
#include <stb_vorbis.h>
