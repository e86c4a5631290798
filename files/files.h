// Files the outputs write: each written whole or not at all, and the folders above one made as
// they are needed; and the name of a file a model names, read as a path here. No GL, no console:
// a failure comes back as the errno that says why.
#pragma once

#include <cstdio>
#include <string>

// A file written whole or not at all: opened under a hidden temporary name beside path, then
// closed and renamed to path when `written` and every write went well, or removed. Whether the
// file is in place; false from openWholeFile when no file can be made there. When it is not,
// `error` holds the errno of the call that failed (ENOMEM when the writer itself gave up).
struct WholeFile {
    std::string path;
    std::string temporary;
    FILE* out = nullptr;
    int error = 0;
};
bool openWholeFile(WholeFile& file, const char* path);
bool finishWholeFile(WholeFile& file, bool written);

// An empty file made at path where nothing is, to hold the name for a file written later: 0,
// EEXIST when something is there already, or the errno that says why not.
int reserveNewFile(const char* path);

// Each folder above path from the top down, made as mkdir -p makes them: one that is there
// already (made meanwhile by another run too) is passed. 0, or the errno that says why not.
int makeFoldersAbove(const std::string& path);

// The name with each backslash made a slash, as a model made on Windows names its colour maps.
std::string localPath(const char* name);
