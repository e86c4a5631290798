/*
 * Writes a file, or prints the system's error and exits with 1.
 */
#include "save.h"

#include "../writers/file_bytes.h"

#include <cstdio>
#include <cstdlib>

void save(const std::string& path, const std::string& bytes) {
    if (writeFile(path, bytes)) return;
    perror(path.c_str());
    exit(1);
}
