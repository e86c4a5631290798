// Coordinates that are not finite, in each field each reader takes one from: the triangle with a
// corner placed nowhere is left out, the rest count as 0, and one line says how many. Each case
// is read beside its reference, the same file with the triangle gone or the value 0, whose records
// the poisoned file's must match: the corners drawn, their normals (made again from the triangles
// kept), the joints, and the extent the view is framed by.
#include "../../animation/animation.h"
#include "../../model/extent.h"
#include "../../model/normals.h"
#include "../../tools/writers/model_binary.h"
#include "gltf_made.h"
#include "read_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// A roof of two triangles that meet at a fold, so that the smooth normals of the vertices they
// share are those of both, with a normal and a texture coordinate a vertex, and one joint with a
// key of each kind that every vertex follows.
struct Roof {
    std::vector<std::array<float, 3>> positions = {{0, 0, 0}, {2, 0, 0}, {2, 2, 1}, {0, 2, 0}};
    std::vector<std::array<int, 3>> triangles = {{0, 1, 2}, {0, 2, 3}};
    std::vector<std::array<float, 2>> texCoords = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    std::vector<std::array<float, 3>> normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    std::array<float, 3> jointPosition{0, 0, 0}, jointAngles{0, 0, 0};
    std::array<float, 4> positionKey{2, 0, 1, 0}, rotationKey{2, 0, 0, 1};
};

// Where a value is put: vertex 1 lies only in the first triangle, vertex 2 in both, vertex 3 only
// in the second.
enum class Field {
    position,
    texCoord,
    normal,
    jointPosition,
    jointAngles,
    positionKey,
    rotationKey
};

float* fieldOf(Roof& roof, Field field) {
    switch (field) {
    case Field::position:
        return roof.positions[1].data();
    case Field::texCoord:
        return roof.texCoords[2].data();
    case Field::normal:
        return roof.normals[3].data();
    case Field::jointPosition:
        return roof.jointPosition.data();
    case Field::jointAngles:
        return roof.jointAngles.data();
    case Field::positionKey:
        return roof.positionKey.data() + 1;
    case Field::rotationKey:
        return roof.rotationKey.data() + 1;
    }
    return nullptr;
}

// The roof with `value` in one coordinate of the field, and what the reader should make of it: a
// vertex placed nowhere is as though its triangle were not there (and the vertex lay on another),
// any other record (a normal, a texture coordinate, a position or angles) is 0 in every
// coordinate.
Roof poisoned(Field field, int coordinate, float value) {
    Roof roof;
    fieldOf(roof, field)[coordinate] = value;
    return roof;
}

Roof reference(Field field, int coordinates) {
    Roof roof;
    if (field == Field::position) {
        roof.positions[1] = roof.positions[0];
        roof.triangles.erase(roof.triangles.begin());
    } else {
        std::fill_n(fieldOf(roof, field), coordinates, 0.0f);
    }
    return roof;
}

std::string textFile(const Roof& roof) {
    FixtureMesh mesh;
    for (size_t k = 0; k < roof.positions.size(); ++k) {
        const auto& p = roof.positions[k];
        mesh.vertices.push_back({p[0], p[1], p[2], roof.texCoords[k][0], roof.texCoords[k][1]});
        mesh.normals.push_back(roof.normals[k]);
        mesh.joints.push_back(0);
    }
    mesh.triangles = roof.triangles;
    mesh.cornerNormals = roof.triangles;
    FixtureJoint joint{"root", "", roof.jointPosition, roof.jointAngles, {}, {}};
    joint.positionKeys = {roof.positionKey};
    joint.rotationKeys = {roof.rotationKey};
    return modelText({mesh}, {FixtureMaterial{}}, {}, {joint});
}

// The binary layout holds a texture coordinate and a normal a corner: the roof's are put on the
// second triangle's corners alone, where only one corner names each.
std::string binaryModel(const Roof& roof) {
    const Roof plain;
    BinaryFixture model;
    for (const auto& p : roof.positions)
        model.vertices.push_back({{p[0], p[1], p[2]}, 0});
    for (const auto& corners : roof.triangles) {
        BinaryFixtureTriangle triangle{corners, {}, {}, {}};
        for (int c = 0; c < 3; ++c) {
            int k = corners[size_t(c)];
            bool own = corners == roof.triangles.back() || k == 1;
            const auto& n = (own ? roof : plain).normals[size_t(k)];
            const auto& uv = (own ? roof : plain).texCoords[size_t(k)];
            triangle.normals[size_t(c)] = {n[0], n[1], n[2]};
            triangle.s[size_t(c)] = uv[0];
            triangle.t[size_t(c)] = uv[1];
        }
        model.triangles.push_back(triangle);
    }
    BinaryFixtureGroup group{"roof", {}, 0};
    for (size_t t = 0; t < roof.triangles.size(); ++t)
        group.triangles.push_back(int(t));
    model.groups = {group};
    model.materials = {BinaryFixtureMaterial{}};
    BinaryFixtureJoint joint{"root", "", {}, {}, {}, {}};
    joint.position = {roof.jointPosition[0], roof.jointPosition[1], roof.jointPosition[2]};
    joint.angles = {roof.jointAngles[0], roof.jointAngles[1], roof.jointAngles[2]};
    const auto& p = roof.positionKey;
    const auto& r = roof.rotationKey;
    joint.positionKeys = {{p[0] / 24, p[1], p[2], p[3]}};
    joint.rotationKeys = {{r[0] / 24, r[1], r[2], r[3]}};
    model.joints = {joint};
    return binaryFile(model);
}

template <typename T, size_t N> std::vector<float> flat(const std::vector<std::array<T, N>>& rows) {
    std::vector<float> values;
    for (const auto& row : rows)
        values.insert(values.end(), row.begin(), row.end());
    return values;
}

// The accessors are made without bounds, which a coordinate that is not finite would spoil.
std::string gltfFile(const Roof& roof) {
    MadeGltf made;
    std::vector<uint32_t> indices;
    for (const auto& corners : roof.triangles)
        for (int k : corners)
            indices.push_back(uint32_t(k));
    int mesh = made.addPrimitive(
        {{"POSITION", made.addAccessor(flat(roof.positions), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                       TINYGLTF_TYPE_VEC3)},
         {"NORMAL",
          made.addAccessor(flat(roof.normals), TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3)},
         {"TEXCOORD_0", made.addAccessor(flat(roof.texCoords), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                         TINYGLTF_TYPE_VEC2)}},
        made.addAccessor(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR));
    made.addNode(mesh);
    return made.bytes();
}

struct Reader {
    const char* name;
    const char* path;
    std::function<std::string(const Roof&)> file;
    bool joints;
};

const Reader kReaders[] = {{"text", "roof.txt", textFile, true},
                           {"binary", "roof.ms3d", binaryModel, true},
                           {"glTF", "roof.glb", gltfFile, false}};

void addPoint(std::vector<float>& values, const Vector3& v) {
    values.insert(values.end(), {v.x, v.y, v.z});
}

// What is drawn and moved: each corner's place, texture coordinate, drawn normal and smooth
// normal, and each joint's rest and keys.
std::vector<float> drawnRecords(const Model& model) {
    std::vector<float> values;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int c = 0; c < 3; ++c) {
                int k = mesh.triangles[t].corners[c];
                addPoint(values, mesh.vertices[k]);
                values.insert(values.end(), {mesh.texCoords[k].u, mesh.texCoords[k].v});
                addPoint(values, cornerNormal(mesh, t, c));
                addPoint(values, mesh.vertexNormals[k]);
            }
    }
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        addPoint(values, joint.position);
        addPoint(values, joint.angles);
        for (unsigned k = 0; k < joint.positionKeyCount; ++k)
            addPoint(values, joint.positionKeys[k].value);
        for (unsigned k = 0; k < joint.rotationKeyCount; ++k)
            addPoint(values, joint.rotationKeys[k].value);
    }
    return values;
}

// The extent a view is framed by: the still one, and the one over every pose the joint takes.
std::vector<float> framing(Model& model) {
    ModelExtent still = computeExtent(model);
    Animation animation{};
    Report report;
    takeAnimation(model, animation, report);
    ModelExtent moving = extentOverAnimation(model, animation, still);
    releaseAnimation(animation);
    return {still.centre.x,  still.centre.y,  still.centre.z,  still.radius,
            moving.centre.x, moving.centre.y, moving.centre.z, moving.radius};
}

std::string notFiniteLine(unsigned leftOut, unsigned zeroed, const char* path) {
    return formatted("Coordinates that are not finite: %u triangles left out, %u normals, texture "
                     "coordinates and joint places taken as 0: %s\n",
                     leftOut, zeroed, path);
}

struct Case {
    Field field;
    int coordinates;
    const char* name;
};

const Case kCases[] = {{Field::position, 3, "position"},
                       {Field::texCoord, 2, "texture coordinate"},
                       {Field::normal, 3, "normal"},
                       {Field::jointPosition, 3, "joint position"},
                       {Field::jointAngles, 3, "joint angles"},
                       {Field::positionKey, 3, "position key"},
                       {Field::rotationKey, 3, "rotation key"}};

const float kValues[] = {std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity()};

} // namespace

TEST(FiniteCoordinates, EachFieldOfEachReaderIsLeftOutOrTakenAsZero) {
    TempDir dir;
    for (const Reader& reader : kReaders)
        for (const Case& c : kCases) {
            bool joint = c.field != Field::position && c.field != Field::texCoord &&
                         c.field != Field::normal;
            if (joint && !reader.joints) continue;
            for (int coordinate = 0; coordinate < c.coordinates; ++coordinate)
                for (float value : kValues) {
                    SCOPED_TRACE(std::string(reader.name) + " " + c.name + " " +
                                 std::to_string(coordinate) + " = " + std::to_string(value));
                    std::string path = dir.file(reader.path);
                    ReadText bad(reader.file(poisoned(c.field, coordinate, value)), true,
                                 path.c_str());
                    ReadText good(reader.file(reference(c.field, c.coordinates)), true,
                                  path.c_str());
                    bool leftOut = c.field == Field::position;
                    EXPECT_NE(bad.console.find(notFiniteLine(leftOut, !leftOut, path.c_str())),
                              std::string::npos)
                        << bad.console;
                    EXPECT_EQ(good.console.find("not finite"), std::string::npos) << good.console;
                    EXPECT_FALSE(bad.damaged);
                    EXPECT_EQ(drawnRecords(bad.model), drawnRecords(good.model));
                    EXPECT_EQ(framing(bad.model), framing(good.model));
                }
        }
}

// The built-in model is read as it always has been, whatever it holds.
TEST(FiniteCoordinates, TheBuiltInReadKeepsWhatTheFileHolds) {
    ReadText read(textFile(poisoned(Field::position, 0, NAN)));
    EXPECT_EQ(read.console.find("not finite"), std::string::npos);
    ASSERT_EQ(read.model.meshCount, 1u);
    EXPECT_EQ(read.mesh().triangleCount, 2u);
}

// A file whose every triangle is placed nowhere draws nothing, says so once, and is no more
// damaged than the reader found it.
TEST(FiniteCoordinates, EveryTriangleLeftOutIsOneLine) {
    Roof roof;
    roof.positions[0] = {NAN, 0, 0};
    roof.texCoords[1] = {INFINITY, 0};
    ReadText read(textFile(roof), true, "roof.txt");
    EXPECT_NE(read.console.find(notFiniteLine(2, 1, "roof.txt")), std::string::npos)
        << read.console;
    EXPECT_EQ(read.mesh().triangleCount, 0u);
    EXPECT_FALSE(read.damaged);
    ModelExtent extent = computeExtent(read.model);
    EXPECT_TRUE(std::isfinite(extent.radius));
}
