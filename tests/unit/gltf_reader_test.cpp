// The glTF reader on files made by code: geometry through node transforms, quantized, sparse,
// strip and fan primitives, buffers beside the file, materials and their colour maps, a skin and
// its keys.
#include "gltf_made.h"
#include "read_gltf.h"

#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

void expectNear(const Vector3& v, float x, float y, float z, float within = 1e-5f) {
    EXPECT_NEAR(v.x, x, within);
    EXPECT_NEAR(v.y, y, within);
    EXPECT_NEAR(v.z, z, within);
}

std::vector<float> squareNormals() {
    return {0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1};
}

// A square in one node: positions, normals, texture coordinates and two indexed triangles.
int squareMesh(MadeGltf& made, int material = -1, int mesh = -1) {
    int indices = made.addAccessor(std::vector<uint16_t>{0, 1, 2, 0, 2, 3},
                                   TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR);
    return made.addPrimitive(
        {{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)},
         {"NORMAL", made.addFloats(squareNormals(), TINYGLTF_TYPE_VEC3)},
         {"TEXCOORD_0", made.addFloats({0, 0, 1, 0, 1, 1, 0, 1}, TINYGLTF_TYPE_VEC2)}},
        indices, TINYGLTF_MODE_TRIANGLES, material, mesh);
}

std::vector<int> corners(const Mesh& mesh) {
    std::vector<int> all;
    for (unsigned t = 0; t < mesh.triangleCount; ++t)
        all.insert(all.end(), mesh.triangles[t].corners, mesh.triangles[t].corners + 3);
    return all;
}

TEST(GltfReader, ANodesTransformsAreBakedIntoItsVerticesAndNormals) {
    TempDir dir;
    MadeGltf made;
    int mesh = squareMesh(made);
    // Turned a quarter about z, stretched twice along its own x, moved; its child moved again.
    double half = std::sqrt(0.5);
    int parent = made.addNode(-1, -1, {10, 0, 0}, {0, 0, half, half}, {2, 1, 1});
    made.addNode(mesh, parent, {0, 0, 5});
    ReadGltf read(dir.write("m.glb", made.bytes()));
    ASSERT_EQ(read.status, LoadStatus::loaded);
    ASSERT_FALSE(read.damaged) << read.console;
    ASSERT_EQ(read.model.meshCount, 1u);
    const Mesh& m = read.model.meshes[0];
    ASSERT_EQ(m.vertexCount, 4u);
    // (x, y, z) -> turn of (2x, y, z + 5) -> (-y, 2x, z + 5), then moved by 10 along x.
    expectNear(m.vertices[0], 10, 0, 5);
    expectNear(m.vertices[1], 10, 2, 5);
    expectNear(m.vertices[2], 9, 2, 5);
    expectNear(m.vertices[3], 9, 0, 5);
    ASSERT_NE(m.normals, nullptr);
    expectNear(m.normals[0], 0, 0, 1);
    EXPECT_EQ(corners(m), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_FLOAT_EQ(m.texCoords[2].u, 1);
    EXPECT_FLOAT_EQ(m.texCoords[2].v, 1);
}

// A normal is carried by the inverse transpose: a slope stretched along x leans towards z.
TEST(GltfReader, NormalsFollowTheInverseTransposeAndStayUnit) {
    TempDir dir;
    MadeGltf made;
    float s = float(std::sqrt(0.5));
    int mesh = made.addPrimitive(
        {{"POSITION", made.addFloats({0, 0, 0, 1, 0, 1, 0, 1, 0}, TINYGLTF_TYPE_VEC3)},
         {"NORMAL", made.addFloats({s, 0, -s, s, 0, -s, s, 0, -s}, TINYGLTF_TYPE_VEC3)}});
    made.addNode(mesh, -1, {}, {}, {2, 1, 1});
    ReadGltf read(dir.write("m.glb", made.bytes()));
    ASSERT_EQ(read.model.meshCount, 1u);
    // (1, 0, -1) by the inverse transpose of diag(2, 1, 1): (0.5, 0, -1), made unit.
    float length = std::sqrt(1.25f);
    expectNear(read.model.meshes[0].normals[1], 0.5f / length, 0, -1 / length);
}

// The same square every way a primitive may hold it.
struct LayoutCase {
    const char* name;
    void (*make)(MadeGltf&);
    std::vector<int> corners;
};

void quantized(MadeGltf& made) {
    // Positions as plain shorts, scaled by the node; normals as normalized bytes; texture
    // coordinates as normalized unsigned shorts.
    made.document.extensionsRequired = {"KHR_mesh_quantization"};
    made.document.extensionsUsed = {"KHR_mesh_quantization"};
    int p = made.addAccessor(
        std::vector<int16_t>{0, 0, 0, 0, 100, 0, 0, 0, 100, 100, 0, 0, 0, 100, 0, 0},
        TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_TYPE_VEC3);
    made.document.accessors[size_t(p)].count = 4;
    // Shorts of a VEC3 are padded to four each in their view.
    made.document.bufferViews.back().byteStride = 8;
    made.document.accessors[size_t(p)].minValues = {0, 0, 0};
    made.document.accessors[size_t(p)].maxValues = {100, 100, 0};
    int n = made.addAccessor(
        std::vector<int8_t>{0, 0, 127, 0, 0, 0, 127, 0, 0, 0, 127, 0, 0, 0, 127, 0},
        TINYGLTF_COMPONENT_TYPE_BYTE, TINYGLTF_TYPE_VEC3, true);
    made.document.accessors[size_t(n)].count = 4;
    made.document.bufferViews.back().byteStride = 4;
    int uv = made.addAccessor(std::vector<uint16_t>{0, 0, 65535, 0, 65535, 65535, 0, 65535},
                              TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_VEC2, true);
    int i = made.addAccessor(std::vector<uint8_t>{0, 1, 2, 0, 2, 3},
                             TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_SCALAR);
    made.addNode(made.addPrimitive({{"POSITION", p}, {"NORMAL", n}, {"TEXCOORD_0", uv}}, i), -1, {},
                 {}, {0.01, 0.01, 0.01});
}

void unindexed(MadeGltf& made) {
    made.addNode(made.addPrimitive(
        {{"POSITION", made.addFloats({0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 0},
                                     TINYGLTF_TYPE_VEC3)}}));
}

void strip(MadeGltf& made) {
    // 1 0 2 3: the strip's triangles (1 0 2) and, turned back, (2 0 3)... as glTF winds them.
    made.addNode(made.addPrimitive(
        {{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)}},
        made.addAccessor(std::vector<uint32_t>{1, 2, 0, 3}, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                         TINYGLTF_TYPE_SCALAR),
        TINYGLTF_MODE_TRIANGLE_STRIP));
}

void fan(MadeGltf& made) {
    made.addNode(
        made.addPrimitive({{"POSITION", made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3)}}, -1,
                          TINYGLTF_MODE_TRIANGLE_FAN));
}

// A sparse accessor over zeros puts the square's far corners in.
void sparse(MadeGltf& made) {
    int p = made.addFloats({0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}, TINYGLTF_TYPE_VEC3);
    tinygltf::Accessor& accessor = made.document.accessors[size_t(p)];
    accessor.sparse.isSparse = true;
    accessor.sparse.count = 2;
    std::vector<uint8_t> at{2, 3};
    std::vector<float> values{1, 1, 0, 0, 1, 0};
    int indices = made.addView(at.data(), at.size());
    int replacing = made.addView(values.data(), values.size() * sizeof(float));
    tinygltf::Accessor& same = made.document.accessors[size_t(p)];
    same.sparse.indices.bufferView = indices;
    same.sparse.indices.byteOffset = 0;
    same.sparse.indices.componentType = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
    same.sparse.values.bufferView = replacing;
    same.sparse.values.byteOffset = 0;
    same.maxValues = {1, 1, 0};
    made.addNode(made.addPrimitive({{"POSITION", p}},
                                   made.addAccessor(std::vector<uint16_t>{0, 1, 2, 0, 2, 3},
                                                    TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                                                    TINYGLTF_TYPE_SCALAR)));
}

TEST(GltfReader, EveryLayoutOfASquareReadsAsItsTriangles) {
    const LayoutCase cases[] = {
        {"quantized", quantized, {0, 1, 2, 0, 2, 3}}, {"unindexed", unindexed, {0, 1, 2, 3, 4, 5}},
        {"strip", strip, {1, 2, 0, 0, 2, 3}},         {"fan", fan, {0, 1, 2, 0, 2, 3}},
        {"sparse", sparse, {0, 1, 2, 0, 2, 3}},
    };
    for (const LayoutCase& c : cases)
        for (bool binary : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (binary ? " glb" : " gltf"));
            TempDir dir;
            MadeGltf made;
            c.make(made);
            ReadGltf read(dir.write(binary ? "m.glb" : "m.gltf", made.bytes(binary)));
            ASSERT_EQ(read.status, LoadStatus::loaded);
            ASSERT_FALSE(read.damaged) << read.console;
            ASSERT_EQ(read.model.meshCount, 1u);
            const Mesh& m = read.model.meshes[0];
            EXPECT_EQ(corners(m), c.corners);
            // Each corner lies where the unit square has it.
            const float square[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            const int of[6] = {0, 1, 2, 0, 2, 3};
            for (unsigned t = 0; t < m.triangleCount; ++t)
                for (int k = 0; k < 3; ++k) {
                    const Vector3& v = m.vertices[m.triangles[t].corners[k]];
                    int expected = c.make == unindexed ? of[t * 3 + unsigned(k)]
                                                       : c.corners[t * 3 + unsigned(k)];
                    expectNear(v, square[expected][0], square[expected][1], 0, 1e-4f);
                }
            if (c.make == quantized) {
                expectNear(m.normals[0], 0, 0, 1);
                EXPECT_FLOAT_EQ(m.texCoords[2].u, 1);
                EXPECT_FLOAT_EQ(m.texCoords[2].v, 1);
            }
        }
}

tinygltf::Material madeMaterial(std::vector<double> colour, std::vector<double> emissive,
                                double roughness, const char* mode, int texture) {
    tinygltf::Material material;
    material.pbrMetallicRoughness.baseColorFactor = std::move(colour);
    material.pbrMetallicRoughness.metallicFactor = 0;
    material.pbrMetallicRoughness.roughnessFactor = roughness;
    material.pbrMetallicRoughness.baseColorTexture.index = texture;
    material.emissiveFactor = std::move(emissive);
    material.alphaMode = mode;
    return material;
}

// Two materials, each a mesh of its own: one with its image inside the file, see-through by its
// alpha; one opaque, its image a file beside the model.
TEST(GltfReader, TwoMaterialsKeepTheirColoursAndHandTheirMapsToTheLoader) {
    TempDir dir;
    MadeGltf made;
    const std::string png = "\x89PNG\r\n\x1a\nnot really an image";
    int inside = made.addImage(png, "image/png", "hull");
    tinygltf::Image beside;
    beside.uri = "maps/nacelle%20blue.jpg";
    made.document.images.push_back(beside);
    tinygltf::Texture besideTexture;
    besideTexture.source = 1;
    made.document.textures.push_back(besideTexture);
    made.document.materials.push_back(
        madeMaterial({0.5, 0.25, 1, 0.5}, {0.1, 0.2, 0.3}, 1, "BLEND", inside));
    made.document.materials.back().name = "glass";
    made.document.materials.push_back(
        madeMaterial({1, 1, 1, 0.5}, {0, 0, 0}, std::pow(2.0 / 34.0, 0.25), "OPAQUE", 1));
    int mesh = squareMesh(made, 0);
    squareMesh(made, 1, mesh);
    made.addNode(mesh);
    ReadGltf read(dir.write("m.glb", made.bytes()));
    ASSERT_FALSE(read.damaged) << read.console;
    ASSERT_EQ(read.model.materialCount, 2u);
    ASSERT_EQ(read.model.meshCount, 2u);
    EXPECT_EQ(read.model.meshes[0].materialIndex, 0);
    EXPECT_EQ(read.model.meshes[1].materialIndex, 1);
    const Material& glass = read.model.materials[0];
    EXPECT_STREQ(glass.name, "glass");
    EXPECT_FLOAT_EQ(glass.diffuse[1], 0.25f);
    EXPECT_FLOAT_EQ(glass.transparency, 0.5f);
    EXPECT_FLOAT_EQ(glass.emissive[2], 0.3f);
    EXPECT_FLOAT_EQ(glass.shininess, 0);
    EXPECT_STREQ(glass.textureName, "hull.png");
    EXPECT_TRUE(isSeeThrough(glass));
    ASSERT_EQ(glass.embeddedImageSize, png.size());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(glass.embeddedImage), png.size()), png);
    const Material& hull = read.model.materials[1];
    EXPECT_FLOAT_EQ(hull.transparency, 1); // an opaque material's alpha is not used
    EXPECT_FALSE(isSeeThrough(hull));
    EXPECT_NEAR(hull.shininess, 32, 1e-3);
    EXPECT_STREQ(hull.textureName, "maps/nacelle blue.jpg");
    EXPECT_EQ(hull.embeddedImage, nullptr);
    ASSERT_EQ(read.handed.size(), 2u);
    EXPECT_TRUE(read.handed[0].hadBytes);
    EXPECT_EQ(read.handed[0].bytes, png);
    EXPECT_FALSE(read.handed[1].hadBytes);
    EXPECT_EQ(read.handed[1].path, dir.file("maps/nacelle blue.jpg"));
    EXPECT_EQ(hull.glTexture, 2u);
}

// Two animations, each turning one joint and moving the shoulder, with a scale channel if asked.
void addArmAnimations(MadeGltf& made, int shoulder, int elbow, bool scaleKeys) {
    // The first turns the elbow from rest to a further half turn about z, and moves the
    // shoulder; the second would turn the shoulder.
    for (int a = 0; a < 2; ++a) {
        tinygltf::Animation animation;
        int times = made.addFloats({0, 0.5f, 1}, TINYGLTF_TYPE_SCALAR);
        std::vector<float> turns = {0, 0, float(std::sin(0.25)), float(std::cos(0.25)),
                                    0, 0, float(std::sin(0.5)),  float(std::cos(0.5)),
                                    0, 0, float(std::sin(0.75)), float(std::cos(0.75))};
        tinygltf::AnimationSampler turn, move, grow;
        turn.input = move.input = grow.input = times;
        turn.output = made.addFloats(turns, TINYGLTF_TYPE_VEC4);
        move.output = made.addFloats({0, 1, 0, 0, 2, 0, 0, 3, 0}, TINYGLTF_TYPE_VEC3);
        grow.output = made.addFloats({1, 1, 1, 2, 2, 2, 1, 1, 1}, TINYGLTF_TYPE_VEC3);
        animation.samplers = {turn, move, grow};
        tinygltf::AnimationChannel channel;
        channel.sampler = 0;
        channel.target_node = a == 0 ? elbow : shoulder;
        channel.target_path = "rotation";
        animation.channels.push_back(channel);
        channel.sampler = 1;
        channel.target_node = shoulder;
        channel.target_path = "translation";
        animation.channels.push_back(channel);
        if (scaleKeys) {
            channel.sampler = 2;
            channel.target_path = "scale";
            animation.channels.push_back(channel);
        }
        made.document.animations.push_back(animation);
    }
}

// Two joints, a shoulder and an elbow beneath it, and a square whose corners are weighted over
// both; two animations, of which the first is read.
MadeGltf skinnedArm(bool scaleKeys = false) {
    MadeGltf made;
    int positions = made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3);
    int joints =
        made.addAccessor(std::vector<uint8_t>{0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0},
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4);
    int weights = made.addFloats(
        {0.7f, 0.3f, 0, 0, 0.75f, 0.25f, 0, 0, 1, 0, 0, 0, 0.5f, 0.5f, 0, 0}, TINYGLTF_TYPE_VEC4);
    int mesh = made.addPrimitive(
        {{"POSITION", positions}, {"JOINTS_0", joints}, {"WEIGHTS_0", weights}},
        made.addAccessor(std::vector<uint16_t>{0, 1, 2, 0, 2, 3},
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR));
    int shoulder = made.addNode(-1, -1, {0, 1, 0});
    int elbow = made.addNode(-1, shoulder, {1, 0, 0}, {0, 0, std::sin(0.25), std::cos(0.25)});
    made.document.nodes[size_t(shoulder)].name = "arm";
    made.document.nodes[size_t(elbow)].name = "arm";
    int skinned = made.addNode(mesh);
    made.document.nodes[size_t(skinned)].skin = 0;
    tinygltf::Skin skin;
    // The skin lists the elbow first: the records put its parent before it.
    skin.joints = {elbow, shoulder};
    // Inverse bind matrices: the inverse of each joint's world rest transform.
    // The elbow's is R(-0.5) T(-1, -1, 0), the shoulder's T(0, -1, 0); column-major.
    float c = float(std::cos(0.5)), s = float(std::sin(0.5));
    std::vector<float> inverse = {c, -s, 0, 0, s, c, 0, 0, 0, 0, 1, 0, -c - s, s - c, 0, 1,
                                  1, 0,  0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,      -1,    0, 1};
    skin.inverseBindMatrices =
        made.addAccessor(inverse, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    made.document.skins.push_back(skin);
    addArmAnimations(made, shoulder, elbow, scaleKeys);
    return made;
}

TEST(GltfReader, TheFirstSkinsJointsComeParentsFirstWithUniqueNames) {
    TempDir dir;
    MadeGltf made = skinnedArm();
    ReadGltf read(dir.write("arm.glb", made.bytes()));
    ASSERT_FALSE(read.damaged) << read.console;
    ASSERT_EQ(read.model.jointCount, 2u);
    const Joint* joints = read.model.joints;
    EXPECT_STREQ(joints[0].name, "arm");
    EXPECT_STREQ(joints[1].name, "arm.2");
    EXPECT_EQ(joints[0].parent, -1);
    EXPECT_EQ(joints[1].parent, 0);
    expectNear(joints[0].position, 0, 1, 0);
    expectNear(joints[1].position, 1, 0, 0);
    expectNear(joints[1].angles, 0, 0, 0.5f);
    // Each vertex follows its heaviest joint and keeps all of them, heaviest first.
    const Mesh& m = read.model.meshes[0];
    ASSERT_NE(m.vertexJoints, nullptr);
    ASSERT_NE(m.vertexWeights, nullptr);
    EXPECT_EQ(std::vector<int>(m.vertexJoints, m.vertexJoints + 4), (std::vector<int>{1, 0, 0, 1}));
    EXPECT_EQ(m.vertexWeights[0].joints[0], 1);
    EXPECT_EQ(m.vertexWeights[0].joints[1], 0);
    EXPECT_FLOAT_EQ(m.vertexWeights[0].weights[0], 0.7f);
    EXPECT_FLOAT_EQ(m.vertexWeights[0].weights[1], 0.3f);
    EXPECT_EQ(m.vertexWeights[2].joints[1], -1);
    EXPECT_FLOAT_EQ(m.vertexWeights[2].weights[1], 0);
    // Bound at rest, the vertices stay where the file puts them.
    expectNear(m.vertices[1], 1, 0, 0);
    expectNear(m.vertices[2], 1, 1, 0);
}

TEST(GltfReader, TheFirstAnimationsKeysAreFramesRelativeToTheRest) {
    TempDir dir;
    MadeGltf made = skinnedArm(true);
    ReadGltf read(dir.write("arm.glb", made.bytes()));
    ASSERT_FALSE(read.damaged) << read.console;
    EXPECT_FLOAT_EQ(read.model.framesPerSecond, 24);
    EXPECT_EQ(read.model.frameCount, 25u);
    const Joint& shoulder = read.model.joints[0];
    const Joint& elbow = read.model.joints[1];
    // The first animation turns the elbow alone; the shoulder only moves.
    EXPECT_EQ(shoulder.rotationKeyCount, 0u);
    ASSERT_EQ(elbow.rotationKeyCount, 3u);
    EXPECT_FLOAT_EQ(elbow.rotationKeys[1].time, 13);
    expectNear(elbow.rotationKeys[0].value, 0, 0, 0);
    expectNear(elbow.rotationKeys[2].value, 0, 0, 1);
    ASSERT_EQ(shoulder.positionKeyCount, 3u);
    expectNear(shoulder.positionKeys[0].value, 0, 0, 0);
    expectNear(shoulder.positionKeys[2].value, 0, 2, 0);
    EXPECT_NE(read.console.find("glTF scale keys left out (1 channels): " + dir.file("arm.glb")),
              std::string::npos)
        << read.console;
}

TEST(GltfReader, PointsAndLinesAreLeftOutWithOneLine) {
    TempDir dir;
    MadeGltf made;
    int mesh = squareMesh(made);
    int points = made.addFloats(squarePositions(), TINYGLTF_TYPE_VEC3);
    made.addPrimitive({{"POSITION", points}}, -1, TINYGLTF_MODE_POINTS, -1, mesh);
    made.addPrimitive({{"POSITION", points}}, -1, TINYGLTF_MODE_LINE_LOOP, -1, mesh);
    made.addNode(mesh);
    std::string path = dir.write("m.glb", made.bytes());
    ReadGltf read(path);
    EXPECT_FALSE(read.damaged);
    EXPECT_EQ(read.model.meshCount, 1u);
    EXPECT_NE(read.console.find("glTF points and lines left out (2 primitives): " + path),
              std::string::npos)
        << read.console;
}

// A .gltf whose buffer is a file beside it reads as one with its buffer inside; without that file
// it cannot be read.
TEST(GltfReader, ABufferBesideTheFileIsReadFromThere) {
    TempDir dir;
    MadeGltf made;
    made.addNode(squareMesh(made));
    std::string bin(made.document.buffers[0].data.begin(), made.document.buffers[0].data.end());
    std::string json = made.bytes(false);
    size_t uri = json.find("data:application/octet-stream;base64,");
    ASSERT_NE(uri, std::string::npos);
    json.replace(uri, json.find('"', uri) - uri, "parts/square%20data.bin");
    std::string path = dir.write("m.gltf", json);
    ASSERT_EQ(mkdir(dir.file("parts").c_str(), 0755), 0);
    {
        ReadGltf read(path);
        EXPECT_TRUE(read.damaged);
        EXPECT_NE(read.console.find("glTF file cannot be read ("), std::string::npos)
            << read.console;
    }
    dir.write("parts/square data.bin", bin);
    ReadGltf read(path);
    ASSERT_FALSE(read.damaged) << read.console;
    ASSERT_EQ(read.model.meshCount, 1u);
    EXPECT_EQ(read.model.meshes[0].triangleCount, 2u);
    expectNear(read.model.meshes[0].vertices[2], 1, 1, 0);
}

} // namespace
