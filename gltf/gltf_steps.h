// The writer's steps, each filling its part of one tinygltf document: not part of the writer's
// interface, which is gltf.h.
#pragma once

#include "gltf.h"

#include "../animation/animation.h"

#include <tiny_gltf.h>

// The data of every accessor and image lies in the document's one buffer, each view starting at
// a multiple of four bytes. A view of `bytes` bytes with its target (0 for none), and an accessor
// over such a view: `count` elements of `type` made of `componentType`.
int addBufferView(tinygltf::Model& document, const void* data, size_t bytes, int target);
int addAccessor(tinygltf::Model& document, const void* data, size_t count, int componentType,
                int type, int target);
// The accessor's least and greatest value of each component, as a POSITION or a key time needs.
void setBounds(tinygltf::Accessor& accessor, const float* values, size_t count, int components);

// The materials, one for each of the model's, with the images and textures their colour maps
// make; the material of a mesh without one is made when first asked for. `asDataUris` puts the
// images into data URIs of their own rather than the buffer.
struct GltfMaterials {
    std::vector<int> ofModel;
    int untextured = -1;
};
GltfMaterials addMaterials(tinygltf::Model& document, const Model& model,
                           const EmbeddedImages& images, bool asDataUris);
// One line for a model read with its materials' look whose sphere-mapped maps go in as plain maps
// and whose layers are left out.
void sayWhatGltfLeavesOut(const Model& model, Report& report);
int meshMaterialIndex(tinygltf::Model& document, GltfMaterials& materials, const Model& model,
                      unsigned meshIndex, Report& report);

// A joint's place and turn relative to its parent, its rest composed with a keyed move and turn;
// and both as the viewer poses the joint at a frame.
Vector3 jointPlace(const Joint& joint, const Vector3& keyed);
Quaternion jointTurn(const Joint& joint, const Quaternion& keyed);
Vector3 posedPlace(const Joint& joint, float frame);
Quaternion posedTurn(const Joint& joint, float frame);

// The skeleton: joint j is node j, its children beneath it, every root joint beneath one root
// node (the returned node, or -1 without joints) named after the model. The nodes stand in the
// pose of `shownFrame`, the frame a view of the model shows first.
int addSkeleton(tinygltf::Model& document, const Model& model, const std::string& name,
                float shownFrame);
// The skin of the skeleton's joints; with `withRoot` also of its root, last, which binds the
// vertices that follow no joint.
int addSkin(tinygltf::Model& document, const Model& model, int skeletonRoot, bool withRoot);
// The meshes, each a node beneath the scene; those whose vertices follow the joints skinned to
// the skeleton. The meshes' nodes are returned.
std::vector<int> addMeshes(tinygltf::Model& document, const Model& model, int skeletonRoot,
                           GltfMaterials& materials, Report& report);
// One animation named after the model with the keys of every joint that has any; none for a model
// of fewer than two frames or whose joints do not move.
void addAnimation(tinygltf::Model& document, const Model& model, const std::string& name);

// A PNG file's critical chunks and its transparency, in their order; false (and nothing) when
// its chunks do not run whole to its end chunk.
bool keepPlainPngChunks(const unsigned char* bytes, size_t size, std::vector<unsigned char>& out);

// A name as UTF-8, as glTF's JSON holds it; a name that is not is taken as Latin-1.
std::string gltfName(const std::string& text);
// The file's name for a thing, or `fallback` and its number where the file gives none.
std::string nameOf(const char* name, const char* fallback, unsigned index);

// The roughness a material's shininess stands for.
float roughnessOf(float shininess);
