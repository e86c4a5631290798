// A model file's bytes for the readers that walk them in memory, the binary and the glTF one.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

// Mapped read-only where the stream is a regular file of its own, so that memory follows what the
// reader touches and nothing is copied; a stream without a file to map (one in memory) is copied
// whole instead. Unmapped when it goes.
struct FileBytes {
    const unsigned char* data = nullptr;
    size_t size = 0;
    void* mapped = nullptr;
    std::vector<unsigned char> copied;
    FileBytes() = default;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;
    ~FileBytes();
};

// The stream's bytes from its start; false when a copy could not be read whole (a read error).
bool takeFileBytes(FILE* stream, FileBytes& bytes);
// The stream's bytes from its start, copied; false on a read error.
bool readWholeStream(FILE* stream, std::vector<unsigned char>& bytes);
