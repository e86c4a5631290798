// A model file's bytes, mapped where they can be and copied where they cannot.
#include "file_bytes.h"

#include <sys/mman.h>
#include <sys/stat.h>

namespace {

// The bytes come from a mapping of the file or, failing that, a copy read through the stream; data
// and size describe whichever was made.
bool mapFile(FILE* stream, FileBytes& bytes) {
    struct stat status;
    int fd = fileno(stream);
    // An empty file goes to the copy, as mmap refuses a length of 0.
    if (fd < 0 || fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0)
        return false;
    void* at = mmap(nullptr, size_t(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (at == MAP_FAILED) return false;
    bytes.mapped = at;
    bytes.data = static_cast<const unsigned char*>(at);
    bytes.size = size_t(status.st_size);
    return true;
}

} // namespace

bool readWholeStream(FILE* stream, std::vector<unsigned char>& bytes) {
    // This clears an earlier read error too, so the ferror below tells of this read alone.
    rewind(stream);
    struct stat status;
    if (fstat(fileno(stream), &status) == 0 && status.st_size > 0)
        bytes.reserve(size_t(status.st_size));
    unsigned char block[1 << 16];
    size_t got;
    while ((got = fread(block, 1, sizeof block, stream)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    return !ferror(stream);
}

FileBytes::~FileBytes() {
    if (mapped) munmap(mapped, size);
}

bool takeFileBytes(FILE* stream, FileBytes& bytes) {
    if (mapFile(stream, bytes)) return true;
    bool read = readWholeStream(stream, bytes.copied);
    // After a failed read these still cover the bytes got before the error.
    bytes.data = bytes.copied.data();
    bytes.size = bytes.copied.size();
    return read;
}
