// The folders a batch writes into, made as they are needed, as mkdir -p makes them.
#include "steps.h"

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {

bool isFolderPath(const std::string& path) {
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Each folder from the top down: one that is there already (made meanwhile by another run too)
// is passed; anything else in its place, or a folder that cannot be made, is the reason. 0, or the
// errno that says why.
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

} // namespace

// Made once the model is known to be drawn, so that a run refused for what the model lacks leaves
// no folder behind; a folder that cannot be made costs no drawing.
bool makeOutputFolders(const Options& options, const char* path, const char* written,
                       Report& report) {
    if (!options.outputFolder) return true;
    int error = makeFoldersAbove(path);
    if (error) addProblem(report, "Cannot write %s: %s: %s\n", written, path, strerror(error));
    return error == 0;
}
