// The glTF library's own code, compiled once. Images are the writer's to encode and the tests'
// to decode, so the library is built (for every file that includes it) to read and write none.
#define TINYGLTF_IMPLEMENTATION
#include <tiny_gltf.h>
