// A colour map's file as it stands, for what takes the file itself rather than its pixels.
#include "image_steps.h"

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

unsigned char* readImageBytes(const char* path, size_t& size) {
    size = 0;
    FILE* file = openImageFile(path);
    if (!file) return nullptr;
    struct stat status;
    unsigned char* bytes = nullptr;
    if (fstat(fileno(file), &status) == 0 && status.st_size > 0) {
        size_t length = size_t(status.st_size);
        bytes = static_cast<unsigned char*>(malloc(length));
        if (bytes && fread(bytes, 1, length, file) == length) {
            size = length;
        } else {
            free(bytes);
            bytes = nullptr;
        }
    }
    fclose(file);
    return bytes;
}

std::vector<unsigned char> openFileBytes(FILE* file) {
    std::vector<unsigned char> bytes;
    unsigned char block[65536];
    size_t got;
    while ((got = fread(block, 1, sizeof block, file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    rewind(file);
    return bytes;
}

bool isPngFile(const unsigned char* bytes, size_t size) {
    const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return size >= 8 && memcmp(bytes, png, 8) == 0;
}

// The start-of-image marker and the first marker after it.
bool isJpegFile(const unsigned char* bytes, size_t size) {
    return size >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}
