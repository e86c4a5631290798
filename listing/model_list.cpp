// The models the command line names: a folder stands for the model files directly in it, found
// by their first bytes, whatever their names; colour maps, notes and the like are passed over.
#include "listing.h"

#include "../model/load/load.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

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
        if (isModelFile(inFolder(folder, entry->d_name).c_str())) names.push_back(entry->d_name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end(), naturalLess);
    for (std::string& name : names)
        name = inFolder(folder, name.c_str());
    return names;
}

} // namespace

bool isFolder(const char* path) {
    struct stat status;
    return stat(path, &status) == 0 && S_ISDIR(status.st_mode);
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
