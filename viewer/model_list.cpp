// The models the command line names: a folder stands for the model files directly in it, found
// by their first bytes, whatever their names; colour maps, notes and the like are passed over.
#include "viewer.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kBinaryId[] = "MS3D000000";
// Enough of a line to tell its keyword: the rest of a longer one is passed over.
constexpr size_t kLineStart = 16;

bool isBlank(int c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The start of a line after its blanks, and whether those were spaces and tabs alone.
// A NUL is no blank: a line holding one is part of the layout, as the reader takes it.
struct LineStart {
    char text[kLineStart];
    size_t length;
    bool plainIndent;
};

// The next line's start, carriage returns dropped as the reader drops them, however long its
// indent; false at the end of the file with nothing read.
bool nextLineStart(FILE* stream, LineStart& line) {
    size_t& length = line.length;
    length = 0;
    line.plainIndent = true;
    int c = getc(stream);
    if (c == EOF) return false;
    for (; c != EOF && c != '\n'; c = getc(stream)) {
        if (c == '\r') continue;
        if (length == 0 && isBlank(c)) {
            line.plainIndent = line.plainIndent && (c == ' ' || c == '\t');
            continue;
        }
        if (length < kLineStart) line.text[length++] = char(c);
    }
    return true;
}

// A line of blanks alone, or a comment after them, is not part of the layout.
bool isLayoutLine(const LineStart& line) {
    return line.length > 0 && !(line.length >= 2 && line.text[0] == '/' && line.text[1] == '/');
}

bool opensLayout(const LineStart& line) {
    constexpr size_t kKeyword = 7;
    return line.plainIndent && line.length >= kKeyword &&
           (memcmp(line.text, "Frames:", kKeyword) == 0 ||
            memcmp(line.text, "Meshes:", kKeyword) == 0);
}

// A model file of the folder: a regular file (a FIFO is opened without blocking, so it cannot
// hang the listing, and passed over) that looks like a model.
bool holdsModel(const std::string& path) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status;
    FILE* stream = fstat(fd, &status) == 0 && S_ISREG(status.st_mode) ? fdopen(fd, "r") : nullptr;
    if (!stream) {
        close(fd);
        return false;
    }
    bool model = looksLikeModel(stream);
    fclose(stream);
    return model;
}

std::string inFolder(const std::string& folder, const char* name) {
    bool slash = !folder.empty() && folder.back() == '/';
    return folder + (slash ? "" : "/") + name;
}

// The folder's model files, in natural order of their names; none for a folder that cannot be
// read.
std::vector<std::string> folderModels(const char* folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder);
    if (!listing) return names;
    while (const dirent* entry = readdir(listing)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        if (holdsModel(inFolder(folder, entry->d_name))) names.push_back(entry->d_name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end(), naturalLess);
    for (std::string& name : names)
        name = inFolder(folder, name.c_str());
    return names;
}

bool isFolder(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

bool looksLikeModel(FILE* stream) {
    char id[sizeof kBinaryId - 1];
    if (fread(id, 1, sizeof id, stream) == sizeof id && memcmp(id, kBinaryId, sizeof id) == 0)
        return true;
    rewind(stream);
    LineStart line;
    while (nextLineStart(stream, line))
        if (isLayoutLine(line)) return opensLayout(line);
    return false;
}

const char* fileName(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

// A file named is taken whatever it is: whether it can be shown is found out when it is.
ModelList listModels(const std::vector<const char*>& named) {
    ModelList list;
    for (const char* path : named) {
        if (!isFolder(path)) {
            list.models.push_back(path);
            continue;
        }
        std::vector<std::string> models = folderModels(path);
        if (models.empty()) list.emptyFolders.push_back(path);
        list.models.insert(list.models.end(), models.begin(), models.end());
    }
    return list;
}
