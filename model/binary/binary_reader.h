// The modeller's binary files ("MS3D000000", version 3 or 4), read into the very records a text
// file gives.
#pragma once

#include "../model.h"
#include "../read_options.h"

#include <cstdio>

// Whether the stream begins with the binary id; it is left at its start.
bool isBinaryModel(FILE* stream);
void readBinaryModel(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                     Report& report);
