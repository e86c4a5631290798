// Opening a colour map: the name as a model made on Windows writes it, found in its folder
// ignoring case, opened only when it is a regular file; and its bytes read whole, once.
#include "image_steps.h"

#include "../files/files.h"

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Models made on Windows name BODY.PNG for a file stored as body.png. The folder is searched for
// the first name, in name order, that matches ignoring case; "" when none does.
std::string matchIgnoringCase(const std::string& path) {
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    std::string name = path.substr(folder.size());
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return "";
    std::vector<std::string> matches;
    while (dirent* entry = readdir(dir))
        if (strcasecmp(entry->d_name, name.c_str()) == 0) matches.push_back(entry->d_name);
    closedir(dir);
    if (matches.empty()) return "";
    return folder + *std::min_element(matches.begin(), matches.end());
}

} // namespace

// Only a regular file is read: a FIFO or a device named as a colour map could block start-up for
// ever, so the open itself does not wait and anything else counts as not found.
FILE* openImageFile(const char* name) {
    std::string path = localPath(name);
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        std::string match = matchIgnoringCase(path);
        if (!match.empty()) fd = open(match.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    if (fd < 0) return nullptr;
    struct stat status;
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}

// The file is read to the size its status gives; one that gives none is empty, as its refusal
// says, and is not read at all.
ImageFile readImageFile(const char* path) {
    ImageFile image;
    FILE* file = openImageFile(path);
    if (!file) return image;
    image.found = true;
    struct stat status;
    if (fstat(fileno(file), &status) == 0 && status.st_size > 0) {
        image.bytes.resize(size_t(status.st_size));
        image.bytes.resize(fread(image.bytes.data(), 1, image.bytes.size(), file));
    }
    fclose(file);
    return image;
}

const ImageFile& readImageFileOnce(ReadImageFiles& files, const char* path) {
    auto found = files.find(path);
    if (found != files.end()) return found->second;
    return files.emplace(path, readImageFile(path)).first->second;
}
