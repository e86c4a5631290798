// What the text and the binary reader share: allocation, the console lines they say alike, a
// material's transparency, the rules a joint is held to, and where a colour map is found.
#pragma once

#include "model.h"
#include "read_options.h"

#include <cstdlib>
#include <string>
#include <unordered_map>

// Zero-filled, so a line that does not convert leaves zeros; a count the memory cannot hold
// becomes 0.
template <typename T> T* allocArray(unsigned& count) {
    if (count == 0) return nullptr;
    T* array = static_cast<T*>(calloc(count, sizeof(T)));
    if (!array) count = 0;
    return array;
}

// Each mesh's line (and how many of its triangles were dropped for naming vertices it does not
// have), and the line for a model without triangles that is no animation bank either.
void reportMeshTriangles(unsigned meshIndex, unsigned dropped, Report& report);
void reportIfNoTriangles(const Model& model, const char* path, Report& report);
// The line for a model file that ends before its layout does; it leaves the model damaged.
void reportModelEndsEarly(const char* path, Report& report);
// A material's transparency clamped to [0, 1], 1 opaque; what is not a number is opaque.
float clampTransparency(float value);

// A name the file gives a mesh, a material or a joint, on the heap: `length` bytes of text, or
// the part of a line that stands in double quotes (or, without an opening quote, its first word).
// Null when the memory cannot hold it.
char* copyName(const char* text, size_t length);
char* lineName(const char* line);

// The joints read so far, by name.
using JointNames = std::unordered_map<std::string, int>;

// Settles joint `index`, just read (whole, or cut short by the end of the file): its parent found
// among the names, or the joint left at rest without keys, with one console line. Its own name is
// taken either way. Returns `whole`.
bool settleJoint(Joint& joint, unsigned index, const std::string& name, const std::string& parent,
                 bool whole, JointNames& names, Report& report);

// A name the model file gives another file, as a path from where the model is: a relative name is
// found beside it, an absolute one stands.
std::string besideModel(const char* modelPath, const char* name);
// What follows the last '/' or '\', and a drive letter's colon ("C:hull.bmp").
const char* fileNameOf(const char* name);

// The material's colour map handed to the options' loader, found beside the model file. A text
// file names it relative to the model; a binary file names it as it lay on the author's machine,
// and where that is no file beside the model, its file name alone is looked for there. Read with
// the materials' look, its second map is found the same way and handed with it (an alpha map) or
// after it (a layer).
void findColourMap(const char* modelPath, Material& material, const ReadOptions& options,
                   Report& report);
void findStoredColourMap(const char* modelPath, Material& material, const ReadOptions& options,
                         Report& report);
// A colour map the reader found itself (inside the model file, or beside it) handed to the
// options' loader, as findColourMap hands one.
void handColourMap(const ColourMapSource& source, Material& material, const ReadOptions& options,
                   Report& report);
