// The glTF reader's fuzzer seeds, made with the library as the reader's tests make theirs: a
// square indexed and as a strip, with a material and an image inside, quantized, and skinned to
// two joints with an animation; each as .glb and as .gltf.
#include "../tests/unit/gltf_made.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The six indices make two triangles sharing the diagonal 0-2 when drawn as a list. The same six
// as a strip make four: 0 1 2, then 1 2 0, then 2 0 2, which has no area, then 0 2 3.
int square(MadeGltf& made, int mode) {
    int indices = made.addAccessor(std::vector<uint16_t>{0, 1, 2, 0, 2, 3},
                                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    // The primitive takes material 0 if the document has one by now, else none, so a caller that
    // wants a material must push it before calling this.
    return made.addPrimitive(
        {{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)},
         {"NORMAL", made.addFloats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1}, TINYGLTF_TYPE_VEC3)},
         {"TEXCOORD_0", made.addFloats({0, 0, 1, 0, 1, 1, 0, 1}, TINYGLTF_TYPE_VEC2)}},
        indices, mode, made.document.materials.empty() ? -1 : 0);
}

MadeGltf textured() {
    MadeGltf made;
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorTexture.index =
        made.addImage("\x89PNG\r\n\x1a\n", "image/png", "map");
    material.alphaMode = "BLEND";
    made.document.materials.push_back(material);
    // The rotation is a quaternion in x, y, z, w order and of unit length: 0.36 + 0.64 = 1.
    made.addNode(square(made, TINYGLTF_MODE_TRIANGLES), -1, {1, 2, 3}, {0, 0, 0.6, 0.8}, {2, 1, 1});
    return made;
}

MadeGltf strip() {
    MadeGltf made;
    made.addNode(square(made, TINYGLTF_MODE_TRIANGLE_STRIP));
    return made;
}

MadeGltf quantized() {
    MadeGltf made;
    // Core glTF takes only float positions and normals; this extension is what allows the short
    // and byte ones below.
    made.document.extensionsRequired = made.document.extensionsUsed = {"KHR_mesh_quantization"};
    int p = made.addAccessor(std::vector<int16_t>{0, 0, 0, 100, 0, 0, 100, 100, 0},
                             TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_TYPE_VEC3);
    // Each normal is three bytes and one of padding, and being normalized, 127 reads as 1.0.
    int n = made.addAccessor(std::vector<int8_t>{0, 0, 127, 0, 0, 0, 127, 0, 0, 0, 127, 0},
                             TINYGLTF_COMPONENT_TYPE_BYTE, TINYGLTF_TYPE_VEC3, true);
    // Twelve bytes at a stride of four hold three normals, one for each position; without the
    // stride they would read as four packed triples.
    made.document.accessors[size_t(n)].count = 3;
    // The view meant is the one just added for the normals, so this must come before anything else
    // adds a view.
    made.document.bufferViews.back().byteStride = 4;
    made.addNode(made.addPrimitive({{"POSITION", p}, {"NORMAL", n}}));
    return made;
}

// The first corner is shared between both joints, 0.6 and 0.4; the second and fourth follow joint
// 1 alone and the third joint 0. These numbers index the skin's joint list, root then child, not
// the document's nodes.
MadeGltf skinned() {
    MadeGltf made;
    int mesh = made.addPrimitive(
        {{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)},
         {"JOINTS_0",
          made.addAccessor(std::vector<uint8_t>{0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
                           TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4)},
         {"WEIGHTS_0", made.addFloats({0.6f, 0.4f, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                                      TINYGLTF_TYPE_VEC4)}});
    int root = made.addNode(-1, -1, {0, 1, 0});
    // A quaternion holds the sine and cosine of half the angle, so this turns the child by 0.6
    // radians about z.
    int child = made.addNode(-1, root, {1, 0, 0}, {0, 0, std::sin(0.3), std::cos(0.3)});
    // The skin is named by its index before it exists; it becomes 0 because it is the first one
    // pushed below.
    made.document.nodes[size_t(made.addNode(mesh))].skin = 0;
    tinygltf::Skin skin;
    skin.joints = {root, child};
    made.document.skins.push_back(skin);
    tinygltf::Animation animation;
    tinygltf::AnimationSampler turn, move;
    // Both samplers share one accessor of three key times, so each output must hold three values.
    turn.input = move.input = made.addFloats({0, 0.5f, 1}, TINYGLTF_TYPE_SCALAR);
    // Three quaternions: no turn, a partial turn about z, then a half turn about z.
    turn.output = made.addFloats({0, 0, 0, 1, 0, 0, 0.6f, 0.8f, 0, 0, 1, 0}, TINYGLTF_TYPE_VEC4);
    move.output = made.addFloats({0, 1, 0, 0, 2, 0, 0, 3, 0}, TINYGLTF_TYPE_VEC3);
    // STEP holds each value until the next key: the root's y is 1 up to 0.5 s, then 2, then 3 from
    // 1 s.
    move.interpolation = "STEP";
    animation.samplers = {turn, move};
    tinygltf::AnimationChannel channel;
    channel.sampler = 0;
    channel.target_node = child;
    channel.target_path = "rotation";
    animation.channels.push_back(channel);
    // The pushed channel was a copy, so the same variable can be refilled for the second one.
    channel.sampler = 1;
    channel.target_node = root;
    channel.target_path = "translation";
    animation.channels.push_back(channel);
    made.document.animations.push_back(animation);
    return made;
}

} // namespace

void writeGltfSeeds(const std::string& dir) {
    const std::pair<const char*, MadeGltf (*)()> seeds[] = {
        {"textured", textured}, {"strip", strip}, {"quantized", quantized}, {"skinned", skinned}};
    for (const auto& seed : seeds)
        for (bool binary : {true, false}) {
            // Built afresh for each form, so nothing done in writing one can reach the other.
            MadeGltf made = seed.second();
            std::string path = dir + "/" + seed.first + (binary ? ".glb" : ".gltf");
            if (!writeFile(path, made.bytes(binary))) {
                perror(path.c_str());
                exit(1);
            }
        }
}
