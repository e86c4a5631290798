// The folders above a file, made as they are needed, as mkdir -p makes them.
#include "files.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

bool isFolderPath(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

// Anything else in a folder's place, or a folder that cannot be made, is the reason.
int makeFoldersAbove(const std::string& path) {
    size_t end = path.rfind('/');
    if (end == std::string::npos || end == 0) return 0;
    for (size_t slash = path.find('/', 1); slash != std::string::npos && slash <= end;
         slash = path.find('/', slash + 1)) {
        std::string folder = path.substr(0, slash);
        if (folder.back() == '/' || isFolderPath(folder)) continue;
        if (mkdir(folder.c_str(), 0777) == 0) continue;
        int error = errno;
        if (error != EEXIST) return error;
        if (!isFolderPath(folder)) return ENOTDIR;
    }
    return 0;
}
