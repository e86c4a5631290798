// The shapes as Wavefront OBJ, for measuring other viewers on the same mesh.
#pragma once

#include "shape.h"

void writeObj(const std::string& path, const std::vector<Mesh>& meshes);
