// A mesh's triangles drawn at once from its own arrays, rather than recorded into a list.
#pragma once

#include "../model/model.h"

// The same corners, in the same order and with the same attributes, as the list's corner calls
// give the GL: a mesh whose corners take their vertex's normal is drawn indexed by its triangles,
// from its records as they stand; one whose corners name the file's normals from copies of its
// corners, a slice of triangles at a time.
void drawTriangleArrays(const Mesh& mesh);
