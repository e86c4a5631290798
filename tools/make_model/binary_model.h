// The shapes in the modeller's binary format, with their text twins: every value is the one the
// text file holds, so both draw as the text model does.
#pragma once

#include "joints.h"

constexpr size_t kWholeFile = size_t(-1);

// DIR/KIND.ms3d and DIR/KIND-twin.txt; a model of more vertices or triangles than a binary file
// counts stops the program. Given vertexExtrasKept, the file stops that many bytes into its vertex
// extras, as many files made by other programs stop.
void writeBinaryModel(const std::string& dir, const std::string& kind,
                      const std::vector<Mesh>& meshes, const std::vector<Material>& materials,
                      int frames = kFrames, const std::vector<JointSpec>& joints = {},
                      size_t vertexExtrasKept = kWholeFile);
