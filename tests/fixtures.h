// Fixture files made by the tests: a fresh temporary folder per test, and small writers.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

// A folder of its own for each test, removed with everything in it when the test ends.
struct TempDir {
    std::string path;
    TempDir() {
        char pattern[] = "/tmp/brontavel-test-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() {
        int status = std::system(("rm -rf '" + path + "'").c_str());
        (void)status;
    }
    std::string file(const std::string& name) const { return path + "/" + name; }
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string at = file(name);
        FILE* out = fopen(at.c_str(), "wb");
        fwrite(bytes.data(), 1, bytes.size(), out);
        fclose(out);
        return at;
    }
};

inline std::string readFile(const std::string& path) {
    std::string bytes;
    FILE* in = fopen(path.c_str(), "rb");
    if (!in) return bytes;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0)
        bytes.append(buffer, n);
    fclose(in);
    return bytes;
}

// An 18-byte TGA header followed by body, as it goes into the file (pixels in file order, blue
// first). The ID length byte is set, but the ID bytes themselves belong in body.
inline std::string makeTga(int type, int bitsPerPixel, int width, int height,
                           const std::string& body, int idLength = 0, int descriptor = 0) {
    std::string bytes(18, '\0');
    bytes[0] = char(idLength);
    bytes[2] = char(type);
    bytes[12] = char(width & 0xFF);
    bytes[13] = char((width >> 8) & 0xFF);
    bytes[14] = char(height & 0xFF);
    bytes[15] = char((height >> 8) & 0xFF);
    bytes[16] = char(bitsPerPixel);
    bytes[17] = char(descriptor);
    return bytes + body;
}

inline std::string bytesOf(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values)
        bytes += char(v);
    return bytes;
}

// A 24-bit uncompressed TGA of one colour (r, g, b).
inline std::string solidTga(int width, int height, int r, int g, int b) {
    std::string body;
    for (int i = 0; i < width * height; ++i)
        body += bytesOf({b, g, r});
    return makeTga(2, 24, width, height, body);
}
