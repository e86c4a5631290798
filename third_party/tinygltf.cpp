// The glTF library's own code, compiled once for the writer and the reader. Images are the
// writer's to encode and the reader's to hand on as bytes, so the library is built (for every
// file that includes it) to decode, encode and open none.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
