// Fixture files made by the tests: a fresh temporary folder per test, and reading a file back.
#pragma once

#include "../tools/writers/file_bytes.h"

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
        writeFile(at, bytes);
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
