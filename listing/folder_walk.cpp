// The walk of a folder and every folder below it, for -r: depth first, each folder once, however
// many links lead to it, so that a link back up ends rather than going round for ever; and the
// short walk that finds whether a folder without -r has models below it.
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

// How far a walk goes: every folder, or until a first model is found among at most `folders`.
struct WalkBounds {
    bool toFirstModel;
    size_t folders;
};

void walk(const std::string& folder, const WalkBounds& bounds, std::set<FolderId>& visited,
          std::vector<std::string>& models) {
    if (bounds.toFirstModel && (!models.empty() || visited.size() >= bounds.folders)) return;
    if (!firstVisit(folder, visited)) return;
    FolderEntries entries = readFolder(folder, true);
    models.insert(models.end(), entries.models.begin(), entries.models.end());
    for (const std::string& below : entries.folders)
        walk(below, bounds, visited, models);
}

// The hint that a folder's models are below it is worth a short look, not a walk of a whole disk
// (a home folder, or "/", named without -r).
constexpr size_t kFoldersLookedInto = 256;

} // namespace

std::vector<std::string> walkFolder(const std::string& folder) {
    std::vector<std::string> models;
    std::set<FolderId> visited;
    walk(folder, WalkBounds{false, 0}, visited, models);
    return models;
}

bool holdsModelsBelow(const std::string& folder) {
    std::vector<std::string> models;
    std::set<FolderId> visited;
    walk(folder, WalkBounds{true, kFoldersLookedInto}, visited, models);
    return !models.empty();
}
