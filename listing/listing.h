// The models the command line names, each folder replaced by its model files in natural name
// order: names and files alone, no GL.
#pragma once

#include <string>
#include <vector>

// The models, and the folders that held none, to be said.
struct ModelList {
    std::vector<std::string> models;
    std::vector<std::string> emptyFolders;
};
ModelList listModels(const std::vector<const char*>& named);
// Names in natural order: runs of digits compared as numbers, so "car2" comes before "car10".
bool naturalLess(const std::string& a, const std::string& b);
// Whether the path names a folder (or a link to one).
bool isFolder(const char* path);
