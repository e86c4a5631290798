// One folder's entries as the listing takes them: model files found by their first bytes,
// whatever their names (colour maps, notes and the like are passed over), and the folders below.
#include "listing.h"

#include "../model/load/load.h"

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace {

std::string inFolder(const std::string& folder, const char* name) {
    bool slash = !folder.empty() && folder.back() == '/';
    return folder + (slash ? "" : "/") + name;
}

// The entry's own type saves a stat for most entries; a link, or a filesystem that does not say,
// is asked about what it leads to.
bool entryIsFolder(const dirent& entry, const std::string& path) {
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    return isFolder(path.c_str());
}

std::vector<std::string> inNaturalOrder(const std::string& folder, std::vector<std::string> names) {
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

// A folder that cannot be read holds nothing. A hidden folder (".git", ".thumbnails") is nobody's
// collection; a hidden file that is a model is still taken, as a folder's listing always has.
FolderEntries readFolder(const std::string& folder, bool withFolders) {
    std::vector<std::string> models, folders;
    DIR* listing = opendir(folder.c_str());
    if (!listing) return FolderEntries{};
    while (const dirent* entry = readdir(listing)) {
        if (strcmp(entry->d_name, ".") == 0 || strcmp(entry->d_name, "..") == 0) continue;
        std::string path = inFolder(folder, entry->d_name);
        if (withFolders && entryIsFolder(*entry, path)) {
            if (entry->d_name[0] != '.') folders.push_back(entry->d_name);
        } else if (isModelFile(path.c_str())) {
            models.push_back(entry->d_name);
        }
    }
    closedir(listing);
    return FolderEntries{inNaturalOrder(folder, models), inNaturalOrder(folder, folders)};
}
