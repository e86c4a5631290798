/*
 * Turns lists of numbers into byte strings and writes a byte string to a file in one go.
 */
#include "file_bytes.h"

#include <cstdio>

std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes += char(v);
    return bytes;
}

bool writeFile(const std::string& path, const std::string& bytes) {
    FILE* out = fopen(path.c_str(), "wb");
    if (!out) return false;
    bool whole = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    // Closing comes first so that a short write still releases the file.
    return fclose(out) == 0 && whole;
}
