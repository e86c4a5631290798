// A file written whole or not at all: written under a hidden name of its own beside its path, and
// renamed to the path only once every byte is written, so a reader never sees half of it.
#include "files.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Beside the file, so that the rename at the end is within one filesystem.
std::string temporaryPattern(const char* path) {
    const char* slash = strrchr(path, '/');
    std::string folder = slash ? std::string(path, size_t(slash - path) + 1) : "";
    return folder + "." + (slash ? slash + 1 : path) + ".XXXXXX";
}

// mkstemp makes the file for its owner alone; the file gets the permissions any new file would.
void givePlainPermissions(int fd) {
    mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
}

} // namespace

bool openWholeFile(WholeFile& file, const char* path) {
    file.path = path;
    file.temporary = temporaryPattern(path);
    int fd = mkstemp(&file.temporary[0]);
    file.error = fd < 0 ? errno : 0;
    file.out = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (fd >= 0 && !file.out) file.error = errno;
    if (file.out) {
        givePlainPermissions(fd);
        // The stream's errors are known by errno alone: none before its first write.
        errno = 0;
    } else if (fd >= 0) {
        close(fd);
        unlink(file.temporary.c_str());
    }
    return file.out != nullptr;
}

// The first failure is the one said: a write the stream kept (by the errno its write left), the
// close that flushes the rest, the rename. A writer that gave up without a call failing ran out of
// memory, which is all that stb_image_write and libwebp fail on once their settings are checked.
bool finishWholeFile(WholeFile& file, bool written) {
    if (!file.out) return false;
    if (ferror(file.out)) file.error = errno ? errno : EIO;
    if (fclose(file.out) != 0 && !file.error) file.error = errno;
    file.out = nullptr;
    if (!written && !file.error) file.error = ENOMEM;
    if (!file.error && rename(file.temporary.c_str(), file.path.c_str()) != 0) file.error = errno;
    if (file.error) unlink(file.temporary.c_str());
    return !file.error;
}
