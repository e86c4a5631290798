// The walk of a folder and every folder below it, for -r: depth first, each folder once, however
// many links lead to it, so that a link back up ends rather than going round for ever.
#include "listing.h"

#include <set>
#include <sys/stat.h>
#include <utility>

namespace {

using FolderId = std::pair<dev_t, ino_t>;

// A folder is known by its device and inode, which every path and link to it share.
bool firstVisit(const std::string& folder, std::set<FolderId>& visited) {
    struct stat status;
    if (stat(folder.c_str(), &status) != 0) return false;
    return visited.insert(FolderId{status.st_dev, status.st_ino}).second;
}

void walk(const std::string& folder, std::set<FolderId>& visited,
          std::vector<std::string>& models) {
    if (!firstVisit(folder, visited)) return;
    FolderEntries entries = readFolder(folder, true);
    models.insert(models.end(), entries.models.begin(), entries.models.end());
    for (const std::string& below : entries.folders)
        walk(below, visited, models);
}

} // namespace

std::vector<std::string> walkFolder(const std::string& folder) {
    std::vector<std::string> models;
    std::set<FolderId> visited;
    walk(folder, visited, models);
    return models;
}
