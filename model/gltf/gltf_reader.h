// glTF 2.0 files, binary (.glb) or JSON (.gltf, its buffers and images inside it or beside it),
// read into the very records the text and binary readers make.
#pragma once

#include "../model.h"
#include "../read_options.h"

#include <cstdio>

// Whether the stream is a glTF file: one that begins with the binary form's magic and version 2,
// or one named .gltf whose first byte after any blanks opens a JSON object. The stream is left at
// its start.
bool isGltfModel(FILE* stream, const char* path);
void readGltfModel(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                   Report& report);
