// The MilkShape 3D ASCII reader: a positional walk over the text layout into the model records.
#pragma once

#include "../model.h"
#include "../read_options.h"

#include <cstdio>

void readTextModel(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                   Report& report);
// Whether the stream's first layout line begins with "Frames:" or "Meshes:"; it is left at its
// start.
bool opensAsTextModel(FILE* stream);
