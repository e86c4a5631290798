// How a model file is read: how much of it, and who makes its colour maps.
#pragma once

#include "../report/report.h"

#include <cstddef>
#include <functional>
#include <utility>

// What a material's colour map became: the GL texture name the drawing binds, or the glTF image
// it is, counted from 1 (each 0 for none, and a loader fills only its own); whether the map keeps
// an alpha channel; and for a map that changes with time the loader's own number of it (0 for a
// map that stands still).
struct ColourMap {
    unsigned glTexture = 0;
    unsigned gltfImage = 0;
    bool hasAlpha = false;
    unsigned animatedMap = 0;
};

// A colour map as a material names it: the path it was found at, and for a map held inside the
// model file itself, its bytes there (null for a map that is a file of its own).
struct ColourMapSource {
    const char* path;
    const unsigned char* bytes = nullptr;
    size_t size = 0;
};

// Called once for each material that names a colour map, in file order; what it does with the map
// (decode it, upload it, count it) is the caller's, what it needs it captures, and what it meets
// goes into the read's report.
using ColourMapLoader = std::function<ColourMap(const ColourMapSource& source, Report& report)>;

// The built-in "enterprise.txt" is read as it always has been: whatever the file holds, as text,
// its meshes and materials alone, every mesh opaque, the file's normals unused. A model a user
// hands over is read whole: only a regular file that opens as a model (text, or binary by its id),
// its joints and frames, its own normals, its materials' transparency (with the rule for files
// that leave it unset) and maps' alpha, and of its coordinates only those that are finite. Without
// a loader no colour map is looked for. The fast scan of number lines is on unless turned off to
// measure the plain one beside it.
struct ReadOptions {
    bool modelFilesOnly = false;
    bool joints = false;
    bool fileNormals = false;
    bool transparency = false;
    bool finiteCoordinates = false;
    ColourMapLoader loadColourMap;
    bool fastScan = true;
};

inline ReadOptions builtInRead(ColourMapLoader loader = nullptr) {
    return ReadOptions{.loadColourMap = std::move(loader)};
}

inline ReadOptions wholeRead(ColourMapLoader loader = nullptr) {
    return ReadOptions{.modelFilesOnly = true,
                       .joints = true,
                       .fileNormals = true,
                       .transparency = true,
                       .finiteCoordinates = true,
                       .loadColourMap = std::move(loader)};
}
