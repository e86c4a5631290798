// The glTF reader's steps, each reading its part of one document tinygltf has parsed: not part of
// the reader's interface, which is gltf_reader.h. A step that meets what cannot be read says so
// in the file's report, as damage where drawing on would draw garbage.
#pragma once

#include "../reading.h"

#include <array>
#include <cstdint>
#include <tiny_gltf.h>
#include <vector>

// Said of a file that needs an extension the reader does not read.
constexpr char kExtensionNotRead[] = "glTF extension not read (%s): %s\n";

// A glTF file being read.
struct GltfFile {
    const tinygltf::Model& document;
    const char* path;
    const ReadOptions& options;
    Report& report;
};

// An affine transform as glTF stores one: 4 x 4, column-major.
using Matrix4 = std::array<double, 16>;

Matrix4 identityMatrix();
Matrix4 multiply(const Matrix4& a, const Matrix4& b);
// False for a matrix that has no inverse.
bool invert(const Matrix4& m, Matrix4& inverse);
Vector3 transformPoint(const Matrix4& m, const Vector3& v);
// A normal carried by the inverse transpose of the matrix's turn, made unit again.
Vector3 transformNormal(const Matrix4& inverse, const Vector3& n);
// A node's own transform: its matrix, or its translation, rotation and scale.
Matrix4 nodeMatrix(const tinygltf::Node& node);
// A turn as x, y, z, w, the glTF order, and as the matrix it stands for.
using GltfQuaternion = std::array<double, 4>;
Matrix4 rotationMatrix(const GltfQuaternion& q);
// The records' angles of a turn: Rz(z) . Ry(y) . Rx(x), the turn about x applied first.
Vector3 anglesOf(const Matrix4& turn);

// Every node's parent (-1 for none) and world transform; a node reached twice (a file whose
// children make a circle or share a child) is malformed, and false.
struct NodeTree {
    std::vector<int> parent;
    std::vector<Matrix4> world;
};
bool buildNodeTree(const tinygltf::Model& document, NodeTree& tree);
// The nodes the file shows: those of its default scene, of its first scene without one, or every
// root node when it has no scene, each followed by all beneath it.
std::vector<int> shownNodes(const tinygltf::Model& document, const NodeTree& tree);

// An accessor's elements, `components` values each, as floats: normalized integers made
// fractions, plain integers (quantized data) widened, sparse values put in. False, with the
// damage said, for an accessor that is not there, is of the wrong size, or lies outside its
// buffer.
bool readFloats(GltfFile& file, int accessor, int components, std::vector<float>& values);
// An accessor of unsigned integers (indices, joints), widened.
bool readIntegers(GltfFile& file, int accessor, int components, std::vector<uint32_t>& values);

// The materials, one for each of the file's, their colour maps handed to the loader.
void readMaterials(GltfFile& file, Model& model);

// The first skin's joints, parents first; skinJoint[i] is the record of the skin's joint i. The
// joints' world rest transforms are the nodes'.
// bind[r] carries a vertex bound to record r's joint from the file's bind pose to the rest pose
// the records hold (the joint's world transform times its inverse bind matrix). ownRest[r] is
// record r's node's own transform, rigid, to which the file's keys are relative.
struct GltfSkeleton {
    int skin = -1;
    std::vector<int> skinJoint;
    std::vector<int> nodeJoint; // the record of each node that is a joint, -1 for others
    std::vector<Matrix4> bind;
    std::vector<Matrix4> ownRest;
};
bool readSkeleton(GltfFile& file, const NodeTree& tree, Model& model, GltfSkeleton& skeleton);
// The first animation's turns and moves of the joints as keys relative to their rest.
void readKeys(GltfFile& file, const GltfSkeleton& skeleton, Model& model);

// The meshes of the shown nodes, one for each triangle primitive, in the file's order.
void readMeshes(GltfFile& file, const NodeTree& tree, const GltfSkeleton& skeleton, Model& model);

// The rigid part of a transform: its move, and its turn with any scale taken out of its columns.
Matrix4 rigidPart(const Matrix4& m);
