// What the reader keeps of a named model's look: the file's own normals, the normal each corner
// names, and each material's transparency; and that the built-in model keeps none of it.
#include "../../tools/writers/model_text.h"
#include "../fixtures.h"
#include "read_text.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

// Two triangles folded along their shared edge (vertices 0 and 1), each corner naming its face's
// normal, the first written at twice unit length.
FixtureMesh foldMesh() {
    FixtureMesh mesh;
    mesh.vertices = {{0, 0, 0, 0, 0}, {1, 0, 0, 1, 0}, {0, 1, 0, 0, 1}, {0, 0, 1, 1, 1}};
    mesh.triangles = {{0, 1, 2}, {1, 0, 3}};
    mesh.normals = {{0, 0, 2}, {0, 1, 0}};
    mesh.cornerNormals = {{0, 0, 0}, {1, 1, 1}};
    return mesh;
}

void expectVector(const Vector3& v, float x, float y, float z) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, z);
}

} // namespace

TEST(NamedLook, CornersTakeTheUnitNormalTheyName) {
    ReadText read(modelText({foldMesh()}, {}), true);
    const Mesh& mesh = read.mesh();
    ASSERT_EQ(mesh.normalCount, 2u);
    ASSERT_NE(mesh.cornerNormals, nullptr);
    expectVector(mesh.normals[0], 0, 0, 1);
    expectVector(mesh.normals[1], 0, 1, 0);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(mesh.cornerNormals[0].normals[c], 0);
        EXPECT_EQ(mesh.cornerNormals[1].normals[c], 1);
    }
    expectVector(mesh.vertexNormals[0], 0, 0.70710677f, 0.70710677f);
}

// Each case damages the second triangle's normals; its corners then take the smooth normal (-1),
// while the first triangle keeps its own, and nothing new is said on the console.
TEST(NamedLook, BadCornerNormalsFallBackToTheSmoothOne) {
    const std::string good = modelText({foldMesh()}, {});
    ReadText reference(good, true);
    const char* secondNormal = "2.000000\n0.000000 1.000000 0.000000\n";
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        bool notFinite = false; // said in a line of its own, beside the reader's
    } cases[] = {
        {"an index past the normals", "0 1 0 3 1 1 1 1", "0 1 0 3 2 7 100 1"},
        {"a negative index", "0 1 0 3 1 1 1 1", "0 1 0 3 -1 -2 -2147483648 1"},
        {"indices that are not numbers", "0 1 0 3 1 1 1 1", "0 1 0 3 x y z 1"},
        {"a line without normal indices", "0 1 0 3 1 1 1 1", "0 1 0 3"},
        {"a zero normal", secondNormal, "2.000000\n0 0 0\n"},
        {"a normal that is not a number", secondNormal, "2.000000\nnan 1 0\n", true},
        {"an infinite normal", secondNormal, "2.000000\n0 inf 0\n", true},
        {"a normal too long to measure", secondNormal, "2.000000\n3e38 3e38 3e38\n"},
        {"a normal line of two numbers", secondNormal, "2.000000\n0 1\n"},
        {"a normal line that is no numbers", secondNormal, "2.000000\nup\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = good;
        size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, strlen(c.from), c.to);
        ReadText read(text, true);
        const Mesh& mesh = read.mesh();
        ASSERT_EQ(mesh.triangleCount, 2u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(mesh.cornerNormals[0].normals[k], 0);
            EXPECT_EQ(mesh.cornerNormals[1].normals[k], -1);
        }
        std::string notFinite = "Coordinates that are not finite: 0 triangles left out, 1 normals, "
                                "texture coordinates and joint places taken as 0: test.txt\n";
        EXPECT_EQ(read.console, reference.console + (c.notFinite ? notFinite : ""));
    }
}

// A count larger than the file is bounded as every other count is: the read runs into the end
// of the file, says so, and keeps what it read.
TEST(NamedLook, ANormalCountLargerThanTheFileIsBounded) {
    std::string text = modelText({foldMesh()}, {});
    size_t at = text.find("2\n0.000000 0.000000 2.000000");
    ASSERT_NE(at, std::string::npos);
    for (const char* count : {"2000000000", "0x7fffffff"}) {
        SCOPED_TRACE(count);
        std::string damaged = text;
        damaged.replace(at, 1, count);
        ReadText read(damaged, true);
        EXPECT_LE(read.mesh().normalCount, text.size());
        EXPECT_NE(read.console.find("Model file ends early: test.txt"), std::string::npos);
    }
}

TEST(NamedLook, TransparencyIsClampedAndWhatIsNotANumberIsOpaque) {
    struct Case {
        const char* line;
        float transparency;
    } cases[] = {{"1.000000", 1}, {"0.250000", 0.25f}, {"0", 0},   {"-0.5", 0},
                 {"7", 1},        {"nan", 1},          {"inf", 1}, {"-inf", 0},
                 {"opaque", 1},   {"  0.5 1", 0.5f}};
    // A second mesh in an opaque material keeps the first's transparency from being every one.
    FixtureMesh opaqueMesh = foldMesh();
    opaqueMesh.materialIndex = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FixtureMaterial material;
        material.transparency = c.line;
        ReadText read(modelText({foldMesh(), opaqueMesh}, {material, FixtureMaterial{}}), true);
        ASSERT_EQ(read.model.materialCount, 2u);
        EXPECT_EQ(read.model.materials[0].transparency, c.transparency);
    }
}

// Some games write transparency 0 for every material, meaning "not set": when every material the
// meshes use is 0, they are all drawn opaque. Any other mix keeps what the file says, and a
// material no mesh uses plays no part.
TEST(NamedLook, TransparencyZeroOnEveryMaterialInUseMeansOpaque) {
    struct Case {
        const char* name;
        std::vector<const char*> transparencies; // of materials 0, 1, 2; meshes use 0 and 1
        std::vector<float> read;
    } cases[] = {
        {"every one 0", {"0", "0", "0"}, {1, 1, 0}},
        {"one of them not 0", {"0", "0.5", "0"}, {0, 0.5f, 0}},
        {"an unused one not 0", {"0", "0", "1"}, {1, 1, 1}},
        {"every one below 0", {"-1", "0", "0.2"}, {1, 1, 0.2f}},
    };
    FixtureMesh second = foldMesh();
    second.materialIndex = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FixtureMaterial> materials(3);
        for (size_t m = 0; m < 3; ++m)
            materials[m].transparency = c.transparencies[m];
        ReadText read(modelText({foldMesh(), second}, materials), true);
        ASSERT_EQ(read.model.materialCount, 3u);
        for (unsigned m = 0; m < 3; ++m)
            EXPECT_EQ(read.model.materials[m].transparency, c.read[m]) << "material " << m;
    }
}

// The built-in model is read as it always was: its normals are skipped, its corners name none,
// and every material is opaque, whatever the file says.
TEST(NamedLook, TheBuiltInModelKeepsNoneOfIt) {
    FixtureMaterial material;
    material.transparency = "0.25";
    std::string text = modelText({foldMesh()}, {material});
    ReadText builtIn(text, false);
    EXPECT_EQ(builtIn.mesh().normals, nullptr);
    EXPECT_EQ(builtIn.mesh().cornerNormals, nullptr);
    EXPECT_EQ(builtIn.mesh().normalCount, 0u);
    EXPECT_EQ(builtIn.model.materials[0].transparency, 1);
    EXPECT_EQ(builtIn.console, ReadText(text, true).console) << "no new console line";
}
