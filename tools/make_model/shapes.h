// The models make_model writes: the sample starship at any size, the test shapes built from the
// pillar, and the materials they use.
#pragma once

#include "shape.h"

constexpr int kSampleTriangles = 6056;

// About `triangles` triangles: rings and segments grow with the square root of the count.
std::vector<Mesh> starship(int triangles);
extern const std::vector<Material> kStarshipMaterials;

// A tall textured cylinder about y, which looks the same as it spins.
std::vector<Mesh> pillar();
extern const std::vector<Material> kPillarMaterials;

// The pillar lying along x, every vertex on joint 0.
std::vector<Mesh> bar();

// The pillar upright, every vertex on joint 0.
std::vector<Mesh> bob();

// A square of side 12 in the xz plane, facing up.
std::vector<Mesh> floorMesh();

// The starship with every vertex on the joint of its slice of the length, kSkinJoints slices
// from front to back; front and length say where the slices lie.
constexpr int kSkinJoints = 20;
std::vector<Mesh> skinnedStarship(int triangles, double& front, double& length);
