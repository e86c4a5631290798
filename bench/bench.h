// Shared by the benchmarks: the model sizes, their folders, and a model read into memory.
#pragma once

#include "../draw/draw.h"

#include <benchmark/benchmark.h>
#include <string>

constexpr int kModelSizes[] = {10000, 100000, 1000000};

// Runs a benchmark once per model size, reported in milliseconds.
void overModelSizes(benchmark::internal::Benchmark* b);

// The folder of the model of about `triangles` triangles; its colour maps are relative to it.
std::string modelFolder(int triangles);

// Enters the model's folder, as the viewer runs in it, and returns the model file's name.
const char* enterModelFolder(int triangles);

// The colour-map loader of the built-in model's read: each map made a texture.
inline ColourMapLoader textureLoader() {
    return colourMapTextures(nullptr);
}

// The model read as buildModelList reads the built-in one (normals included, colour maps made
// textures), not yet compiled; what the read says is dropped, unless it fails, which ends the
// run with its problem.
Model readModelFile(const char* path, const ReadOptions& read = builtInRead(textureLoader()));

// Bytes of the model's arrays while it is in memory.
double recordBytes(const Model& model);

// A pass over the file with the reader's line reads and scan formats and nothing else.
void readingFloor(const char* path);
