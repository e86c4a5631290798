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
// A map may come with the material's second map: `alphaPath`, whose mean of red, green and blue
// becomes the map's alpha (null for none); or it is itself that second map, a `layer` drawn added
// over its mesh rather than the material's colour map.
struct ColourMapSource {
    const char* path;
    const unsigned char* bytes = nullptr;
    size_t size = 0;
    const char* alphaPath = nullptr;
    bool layer = false;
};

// Called once for each material that names a colour map, in file order; what it does with the map
// (decode it, upload it, count it) is the caller's, what it needs it captures, and what it meets
// goes into the read's report.
using ColourMapLoader = std::function<ColourMap(const ColourMapSource& source, Report& report)>;

// The built-in "enterprise.txt" is read as it always has been: whatever the file holds, as text,
// its meshes and materials alone, every mesh opaque, the file's normals unused. A model a user
// hands over is read whole: only a regular file that opens as a model (text, or binary by its id),
// its joints and frames, its own normals, its materials' transparency (with the rule for files
// that leave it unset) and maps' alpha, its materials' look (their highlights, the maps their
// names sphere-map, and their second maps), and of its coordinates only those that are finite. It
// names its maps in its lines as they are read, each once (`plainMapLines`): a backslash shown as
// the slash it is read as, and a map that several materials name, and that cannot be read, said
// for the first alone; the built-in model's lines stay as they always were.
// Without a loader no colour map is looked for. The fast scan of number lines is on unless turned
// off to measure the plain one beside it. A text file's vertex, normal and triangle blocks of at
// least `parallelLines` lines are read on several threads when the machine has more than one core
// (0: every block on one); the records and the console are the same either way. A rate given
// plays the animation at that many frames a second in place of the file's own (0 keeps the
// file's); its keys stay at their frames.
struct ReadOptions {
    bool modelFilesOnly = false;
    bool joints = false;
    bool fileNormals = false;
    bool transparency = false;
    bool materialLook = false;
    bool finiteCoordinates = false;
    ColourMapLoader loadColourMap;
    bool plainMapLines = false;
    bool fastScan = true;
    unsigned parallelLines = 100000;
    float framesPerSecond = 0;
};

// The loader that a read with `plainMapLines` hands its maps to, around the one asked for: each
// path with its backslashes made slashes, and the lines of a map said once for the read.
ColourMapLoader withPlainMapLines(ColourMapLoader loader);

inline ReadOptions builtInRead(ColourMapLoader loader = nullptr) {
    return ReadOptions{.loadColourMap = std::move(loader)};
}

inline ReadOptions wholeRead(ColourMapLoader loader = nullptr) {
    return ReadOptions{.modelFilesOnly = true,
                       .joints = true,
                       .fileNormals = true,
                       .transparency = true,
                       .materialLook = true,
                       .finiteCoordinates = true,
                       .loadColourMap = std::move(loader),
                       .plainMapLines = true};
}
