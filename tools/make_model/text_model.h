// The shapes in the exporter's text layout, with the smooth normals it writes.
#pragma once

#include "joints.h"

void writeTextModel(const std::string& path, const std::vector<Mesh>& meshes,
                    const std::vector<Material>& materials, int frames = kFrames,
                    const std::vector<JointSpec>& joints = {});
