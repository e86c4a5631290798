// A PNG's chunks walked before the decoder sees them. The stb_image that Debian ships copies an
// image-data chunk into a buffer it makes only once there is data, so a first IDAT of length 0
// has it copy into a null pointer, which is undefined behaviour. Such a chunk is legal and carries
// nothing: it is left out of the bytes the decoder is given. A chunk whose length runs past the
// end of the file is refused, since the file was cut or its lengths are false.
#include "image_steps.h"

#include <cstring>

namespace {

constexpr size_t kSignature = 8, kChunkHeader = 8, kCrc = 4;

uint64_t chunkLength(const std::vector<unsigned char>& bytes, size_t at) {
    return uint64_t(bytes[at]) << 24 | uint64_t(bytes[at + 1]) << 16 |
           uint64_t(bytes[at + 2]) << 8 | bytes[at + 3];
}

bool chunkIs(const std::vector<unsigned char>& bytes, size_t at, const char* type) {
    return memcmp(&bytes[at + 4], type, 4) == 0;
}

} // namespace

// The decoder stops at the image end chunk without reading its check value, and reads nothing
// after it.
bool walkPngChunks(FILE* file, std::vector<unsigned char>& decodable) {
    std::vector<unsigned char> bytes = openFileBytes(file);
    if (bytes.size() < kSignature) return false;
    decodable.assign(bytes.begin(), bytes.begin() + kSignature);
    size_t at = kSignature;
    while (bytes.size() - at >= kChunkHeader) {
        uint64_t length = chunkLength(bytes, at);
        if (chunkIs(bytes, at, "IEND")) {
            decodable.insert(decodable.end(), bytes.begin() + at, bytes.end());
            return true;
        }
        if (length + kCrc > bytes.size() - at - kChunkHeader) return false;
        size_t end = at + kChunkHeader + size_t(length) + kCrc;
        if (length > 0 || !chunkIs(bytes, at, "IDAT"))
            decodable.insert(decodable.end(), bytes.begin() + at, bytes.begin() + end);
        at = end;
    }
    return false;
}
