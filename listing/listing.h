// The models the command line names, each folder replaced by its model files in natural name
// order (with -r, and those of every folder below it): names and files alone, no GL.
#pragma once

#include <string>
#include <vector>

// The models, each with the folder named on the command line it was found through ("" for a
// model named itself), and the folders that held none, to be said: without -r, whether models are
// in folders below one, which -r would find.
struct EmptyFolder {
    std::string path;
    bool modelsBelow;
};
struct ModelList {
    std::vector<std::string> models;
    std::vector<std::string> foundThrough;
    std::vector<EmptyFolder> emptyFolders;
};
ModelList listModels(const std::vector<const char*>& named, bool recursive);
// Names in natural order: runs of digits compared as numbers, so "car2" comes before "car10".
bool naturalLess(const std::string& a, const std::string& b);
// Whether the path names a folder (or a link to one).
bool isFolder(const char* path);

// What one folder holds for the listing: its model files, found by their first bytes, and its
// folders that are not hidden, each as a path below the folder and in natural order of names.
struct FolderEntries {
    std::vector<std::string> models;
    std::vector<std::string> folders;
};
FolderEntries readFolder(const std::string& folder, bool withFolders);
// The model files of the folder and of every folder below it, depth first: a folder's files
// before its folders' files.
std::vector<std::string> walkFolder(const std::string& folder);
// Whether a folder below this one holds a model file: the walk stops at the first, and looks into
// a few hundred folders at most.
bool holdsModelsBelow(const std::string& folder);
