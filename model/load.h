// The load of a model file into the records: the file opened once, read by the reader its first
// bytes call for, and the lines it has to say said.
#pragma once

#include "model.h"

#include <cstdio>

// What a material's colour map became: the texture that stands for it (0 for none), and whether
// that texture keeps an alpha channel.
struct ColourMap {
    unsigned texture;
    bool hasAlpha;
};

// Called once for each material that names a colour map, in file order, with the path the map
// was found at; what it does with the map (decode it, upload it) is the caller's.
using ColourMapLoader = ColourMap (*)(const char* path);

// How a model is read. The built-in "enterprise.txt" is read as it always has been: its meshes and
// materials, every mesh opaque, the file's normals unused. A model `named` on the command line is
// read whole: its joints and frames, its own normals and its transparency, and it may be binary.
// Without a loader no colour map is looked for.
struct ReadOptions {
    bool named;
    ColourMapLoader loadColourMap;
};

// Why a model could not be read: it cannot be opened ("File Not Found : PATH"; for the built-in
// model also a FIFO, a device or a socket, which might never end), a named one is not a regular
// file ("Not a regular file: PATH"), or does not open as a model does ("Not a model file: PATH").
enum class LoadStatus { loaded, notFound, notRegular, notAModel };

// The model records, filled as far as the file goes, or why not, said in its line.
LoadStatus loadModelFile(const char* path, const ReadOptions& options, Model& model);
// Whether the file would load, said as the load would say it, without reading it.
LoadStatus checkModelFile(const char* path, bool named);
// Whether the file at path is a model: a regular file that begins with the binary id, or whose
// first layout line (after blank and comment lines) begins with "Frames:" or "Meshes:". A folder's
// files are taken by it; a file named on its own is read whatever it holds.
bool isModelFile(const char* path);
// The open model file read into the records: a named model whose first bytes are the binary id
// by the binary reader, any other file by the text reader.
void readModelStream(FILE* stream, const char* path, const ReadOptions& options, Model& model);
