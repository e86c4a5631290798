// What a model file holds that is not a finite number, settled once its records are finished.
#pragma once

#include "model.h"

// A triangle with a corner at a position that is not finite (not a number, or infinite) is left
// out, with its face normal, and the smooth normals are made again from the triangles kept; a
// normal, a texture coordinate, or a joint's position, angles or key that is not finite counts as
// 0. One problem line says how many were met; the model is not damaged by them.
void keepFiniteCoordinates(Model& model, const char* path, Report& report);
