// The model reader's line reads and number scans, shared by the files that read its sections.
#pragma once

#include "model.h"

#include <cstdlib>

// The next line that is part of the layout, or null once the file has nothing left; from then on
// every read fails at once.
const char* nextLayoutLine(ModelFile& file);
// A read the layout needs: the end of the file here is reported, once.
const char* readLine(ModelFile& file);

// Every element takes at least one line and every line at least one byte, so a count larger than
// the bytes left (a negative count read as unsigned, say) cannot be honest: it is cut to one more
// than that, which still makes the read run into the end of the file and say so.
unsigned boundedCount(const ModelFile& file, unsigned count);

// Zero-filled, so a line that does not convert leaves zeros; a count the memory cannot hold
// becomes 0.
template <typename T> T* allocArray(unsigned& count) {
    if (count == 0) return nullptr;
    T* array = static_cast<T*>(calloc(count, sizeof(T)));
    if (!array) count = 0;
    return array;
}

// Skips the first word of a line, as a "%s" conversion would; a word that opens with a double
// quote runs to its closing quote, so a mesh name may hold spaces.
const char* skipWord(const char* text);

// Each number line is first tried on the fast path, for the fields up to the last one kept; what
// it does not take goes to sscanf, so the stored values are always exactly those of the scan
// format.
bool scanFast(const char* line, const char* kinds, int* ints, float* floats);
int scanInteger(const char* line);
unsigned scanCount(const char* line);
// "Meshes: 7" and "Materials: 3": a keyword, then the count.
unsigned scanKeywordCount(const char* line);

// The header: the exporter's three lines, or the mesh count line alone when the file opens with
// it. Returns the mesh count line, or null when the file ends first; a named model's frames are
// read from the first line ("Frames: 30"), and a file without frame lines has none.
const char* readHeader(ModelFile& file, Model& model);
bool opensWithMeshes(const char* line);
// The frames a header gives, from its first layout line.
unsigned headerFrameCount(const char* firstLine);

// What the text and the binary reader say and keep alike: each mesh's line (and how many of its
// triangles were dropped for naming vertices it does not have), the line for a model without
// triangles, and a material's transparency clamped to [0, 1], 1 opaque, where what is not a number
// is opaque.
void reportMeshTriangles(unsigned meshIndex, unsigned dropped);
void reportIfNoTriangles(const Model& model, const char* path);
float clampTransparency(float value);
