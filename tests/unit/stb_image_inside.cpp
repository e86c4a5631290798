// stb_image's decoders from Debian's header, built into the image reader's tests and its fuzzer in
// place of Debian's library, so that the sanitizers and the fuzzer's coverage see inside them.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
