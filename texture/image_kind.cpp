// Which decoder a colour map's first bytes call for, told once for the whole intake.
#include "image_intake.h"

#include <cstring>

namespace {

constexpr unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool startsWith(const unsigned char* bytes, size_t size, const char* start, size_t length) {
    return size >= length && memcmp(bytes, start, length) == 0;
}

} // namespace

// No TGA begins as any of the others, since its second byte, the colour-map type, is 0 or 1.
ImageKind imageKindOf(const unsigned char* bytes, size_t size) {
    if (size >= 8 && memcmp(bytes, kPngSignature, 8) == 0) return ImageKind::png;
    if (size >= 2 && bytes[0] == 0xFF && bytes[1] == 0xD8) return ImageKind::jpeg;
    if (startsWith(bytes, size, "BM", 2)) return ImageKind::bmp;
    if (startsWith(bytes, size, "GIF87a", 6) || startsWith(bytes, size, "GIF89a", 6))
        return ImageKind::gif;
    return ImageKind::tga;
}
