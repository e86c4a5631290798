// The two writers on models read from files made here, by make_model and by the exporter itself:
// each written file read back gives the records it was written from, as drawn and as animated,
// in its own format and in the other; and the binary format's limits and fields.
#include "../../tools/writers/model_binary.h"
#include "../fixtures.h"
#include "same_records.h"
#include "written_models.h"

#include <fstream>
#include <gtest/gtest.h>
#include <map>

namespace {

struct Source {
    std::string name;
    std::string bytes;
};

bool isBinary(const std::string& bytes) {
    return bytes.compare(0, 10, "MS3D000000") == 0;
}

// A bar over two joints and a triangle beside it; its vertices weighted over both joints in the
// binary file's extras of `subVersion` (weights of 255 in sub-version 1, of 100 after).
BinaryFixture weightedModel(int subVersion) {
    FixtureMesh bar = squareMesh(0, 0, 0, 2, 0);
    bar.joints = {-1, 1, 1, 0};
    FixtureJoint base{"base", "", {0, 1, 0}, {0, 0, 0.5f}, {{1, 0, 2, 0}, {10, 0, 0, 0}}, {}};
    FixtureJoint tip{"tip",          "base",
                     {1, 0, 0},      {0.25f, 0, 0},
                     {{1, 0, 0, 0}}, {{1, 0, 0, 0}, {5, 0, 0, 0.75f}, {11, 0, 0, 1.5f}}};
    BinaryFixture model =
        binaryOf({triangleMesh(1), bar}, {hullMaterial(), hullMaterial()}, {base, tip}, 30);
    model.materials[0].ambient = {0.25f, 0.5f, 0.125f, 1};
    model.materials[0].specular = {0.75f, 0.0625f, 1, 1};
    model.materials[0].shininess = 12.5f;
    model.materials[0].alphaMap = "hull-alpha.tga";
    model.materials[1].name = "glass";
    model.materials[1].transparency = 0.5f;
    model.frames = 11;
    ByteWriter w;
    w.i32(1);
    for (int list = 0; list < 4; ++list)
        w.i32(0);
    w.i32(subVersion);
    int whole = subVersion == 1 ? 255 : 100;
    for (const BinaryFixtureVertex& v : model.vertices) {
        // Its own joint at 70 of 100, the other at what is left.
        int other = v.joint == 1 ? 0 : 1;
        w.u8(v.joint < 0 ? -1 : other);
        w.u8(-1);
        w.u8(-1);
        w.u8(v.joint < 0 ? 0 : whole * 7 / 10);
        w.u8(v.joint < 0 ? 0 : whole - whole * 7 / 10);
        w.u8(0);
        if (subVersion >= 2) w.i32(0);
        if (subVersion >= 3) w.i32(0);
    }
    w.i32(1);
    for (size_t j = 0; j < model.joints.size(); ++j)
        w.vector({1, 1, 0});
    w.i32(1);
    w.f32(1);
    w.i32(0);
    w.f32(0.5f);
    model.extras = w.bytes;
    return model;
}

std::vector<Source> fixtureSources() {
    BinaryFixture weighted = weightedModel(2);
    BinaryFixture plain = binaryOf({triangleMesh(0), squareMesh(0, 0, -1, 2, 0)},
                                   {hullMaterial(), {{1, 0, 0}, {0, 0, 0}, "b.tga"}});
    FixtureMesh split = squareMesh(0, 0, 0, 1, 0);
    split.normals = {{0, 0, 1}, {0, 1, 0}};
    split.cornerNormals = {{0, 1, -1}, {1, 0, 5}}; // one corner names none, one a missing normal
    return {{"text fixture", modelText({triangleMesh(0), split}, {hullMaterial()})},
            {"text twin with joints", textTwin(weighted)},
            {"binary, weights of 100", binaryFile(weighted)},
            {"binary, weights of 255", binaryFile(weightedModel(1))},
            {"binary of two meshes", binaryFile(plain)}};
}

// make_model's kinds, made in the test's folder.
std::vector<Source> madeSources(const TempDir& dir) {
    struct Kind {
        const char* arguments;
        const char* file;
    } kinds[] = {
        {"starship S 2000", "S/enterprise.txt"}, {"bar B", "B/bar.txt"},
        {"skinned K 2000", "K/skinned.txt"},     {"floor F", "F/floor.txt"},
        {"binary bar D", "D/bar.ms3d"},          {"binary starship E 3000", "E/starship.ms3d"}};
    std::vector<Source> sources;
    for (const Kind& kind : kinds) {
        std::string folder = dir.file(std::string(kind.file).substr(0, 1));
        std::string command = "mkdir -p '" + folder + "' && cd '" + dir.path +
                              "' && '" BRONTAVEL_MAKE_MODEL "' " + kind.arguments + " > /dev/null";
        EXPECT_EQ(0, std::system(command.c_str())) << command;
        sources.push_back({kind.arguments, readFile(dir.file(kind.file))});
    }
    return sources;
}

std::vector<Source> exporterSources() {
    std::vector<Source> sources;
    std::string shared = std::string(BRONTAVEL_FIXTURES) + "/ms3d/";
    for (const char* name : {"scorched-bat/bat.txt", "scorched-eagle2/eagle2.txt",
                             "sm-midi-vivid-3d/_Down Tap Note.txt"})
        if (std::ifstream(shared + name)) sources.push_back({name, readFile(shared + name)});
    if (sources.empty()) std::cout << "no " << shared << " here: the exporter's files skipped\n";
    return sources;
}

std::vector<Source> allSources(const TempDir& dir) {
    std::vector<Source> sources = fixtureSources();
    for (Source& s : madeSources(dir))
        sources.push_back(std::move(s));
    for (Source& s : exporterSources())
        sources.push_back(std::move(s));
    return sources;
}

// Each joint's weight, for weights compared whatever their order.
std::map<int, float> weightsOf(const Mesh& mesh, unsigned vertex) {
    std::map<int, float> weights;
    if (!mesh.vertexWeights) {
        if (mesh.vertexJoints && mesh.vertexJoints[vertex] >= 0)
            weights[mesh.vertexJoints[vertex]] = 1;
        return weights;
    }
    for (int k = 0; k < 4; ++k)
        if (mesh.vertexWeights[vertex].joints[k] >= 0)
            weights[mesh.vertexWeights[vertex].joints[k]] = mesh.vertexWeights[vertex].weights[k];
    return weights;
}

// A binary file keeps every joint a vertex is weighted over, in hundredths, and its own joint.
void expectSameWeights(const Model& a, const Model& b) {
    for (unsigned m = 0; m < a.meshCount; ++m) {
        const Mesh &x = a.meshes[m], &y = b.meshes[m];
        for (unsigned t = 0; t < x.triangleCount; ++t)
            for (int c = 0; c < 3; ++c) {
                unsigned kx = unsigned(x.triangles[t].corners[c]),
                         ky = unsigned(y.triangles[t].corners[c]);
                std::map<int, float> wx = weightsOf(x, kx), wy = weightsOf(y, ky);
                ASSERT_EQ(wx.size(), wy.size()) << "mesh " << m << " triangle " << t;
                for (const auto& [joint, weight] : wx) {
                    ASSERT_EQ(wy.count(joint), 1u);
                    EXPECT_NEAR(weight, wy[joint], 0.006f);
                }
                if (x.vertexJoints && !x.vertexWeights) {
                    ASSERT_TRUE(y.vertexJoints);
                    EXPECT_EQ(x.vertexJoints[kx], y.vertexJoints[ky]);
                }
            }
    }
}

// The strictest readers take a line in one read of 80 bytes, its line end and NUL included.
constexpr size_t kLongestStrictLine = 78;

size_t longestLine(const std::string& text) {
    size_t longest = 0, start = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', start)) {
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

// How many corners are drawn with the very normal of their source, bit for bit.
void countExactNormals(const Model& a, const Model& b, size_t& corners, size_t& exact) {
    for (unsigned m = 0; m < a.meshCount && m < b.meshCount; ++m)
        for (unsigned t = 0; t < a.meshes[m].triangleCount; ++t)
            for (int c = 0; c < 3; ++c) {
                ++corners;
                exact += sameBits(&cornerNormal(a.meshes[m], t, c),
                                  &cornerNormal(b.meshes[m], t, c), sizeof(Vector3));
            }
}

} // namespace

// Every source, read whole, written as text and as binary, and each written file read back whole.
TEST(Writers, EachWrittenFileReadsBackAsTheModelItWasWrittenFrom) {
    TempDir dir;
    int weighted = 0;
    size_t corners = 0, exactNormals = 0;
    for (const Source& source : allSources(dir)) {
        ReadText read(source.bytes, true, isBinary(source.bytes) ? "model.ms3d" : "model.txt");
        ASSERT_GT(read.model.meshCount, 0u) << source.name;
        for (unsigned m = 0; m < read.model.meshCount; ++m)
            weighted += read.model.meshes[m].vertexWeights != nullptr;
        for (bool binary : {false, true}) {
            SCOPED_TRACE(source.name + (binary ? " as binary" : " as text"));
            std::string written = binary ? writtenBinary(read.model) : writtenText(read.model);
            if (!binary) {
                EXPECT_LE(longestLine(written), kLongestStrictLine);
            }
            ReadText back(written, true, binary ? "written.ms3d" : "written.txt");
            EXPECT_EQ(back.console.find("ends early"), std::string::npos) << back.console;
            expectSameDrawnModel(read.model, back.model);
            countExactNormals(read.model, back.model, corners, exactNormals);
            if (binary) {
                expectSameWeights(read.model, back.model);
                EXPECT_EQ(back.model.framesPerSecond, playingRate(read.model.framesPerSecond));
            }
            for (unsigned m = 0; !binary && m < read.model.meshCount; ++m) {
                const Mesh &a = read.model.meshes[m], &b = back.model.meshes[m];
                ASSERT_EQ(a.vertexCount, b.vertexCount);
                expectSameArray(a.vertices, b.vertices, a.vertexCount);
                expectSameArray(a.texCoords, b.texCoords, a.vertexCount);
                expectSameArray(a.triangles, b.triangles, a.triangleCount);
            }
        }
    }
    EXPECT_EQ(weighted, 2); // the bars of the two files with weights
    // A normal made unit again may move by its last bit; the writers store one that does not,
    // where there is one.
    EXPECT_GE(exactNormals, corners * 99 / 100) << exactNormals << " of " << corners;
}

// The built-in model's strict read of a written text file gives what it gives of the file it was
// written from: the same meshes, smooth normals and materials.
TEST(Writers, TheBuiltInReadOfAWrittenTextFileIsTheSourcesOwn) {
    TempDir dir;
    for (const Source& source : allSources(dir)) {
        if (isBinary(source.bytes)) continue;
        SCOPED_TRACE(source.name);
        ReadText whole(source.bytes, true), builtIn(source.bytes, false);
        std::string written = writtenText(whole.model);
        ReadText writtenBuiltIn(written, false);
        EXPECT_EQ(writtenBuiltIn.console.find("ends early"), std::string::npos);
        expectSameModel(builtIn.model, writtenBuiltIn.model);
    }
}

// The exporter's layout, line by line, for a model of one triangle, one material and one joint.
TEST(Writers, TheTextLayoutIsTheExportersOwn) {
    BinaryFixture model = weightedModel(2);
    model.groups = {model.groups[0]};
    ReadText read(binaryFile(model), true, "model.ms3d");
    std::string text = writtenText(read.model);
    const char* expectedStart = "// MilkShape 3D ASCII\n\nFrames: 11\nFrame: 1\n\nMeshes: 1\n"
                                "\"mesh\" 0 1\n3\n";
    EXPECT_EQ(text.compare(0, strlen(expectedStart), expectedStart), 0) << text;
    const char* material = "\nMaterials: 2\n\"material\"\n0.25 0.5 0.125 1\n0.1 0.2 0.3 1\n"
                           "0.75 0.0625 1 1\n0.4 0.5 0.6 1\n12.5\n1\n\"hull.tga\"\n"
                           "\"hull-alpha.tga\"\n";
    EXPECT_NE(text.find(material), std::string::npos) << text;
    const char* joint = "\nBones: 2\n\"base\"\n\"\"\n8 0 1 0 0 0 0.5\n2\n1 0 2 0\n10 0 0 0\n0\n"
                        "\"tip\"\n\"base\"\n8 1 0 0 0.25 0 0\n1\n1 0 0 0\n3\n";
    EXPECT_NE(text.find(joint), std::string::npos) << text;
    const char* end = "GroupComments: 0\nMaterialComments: 0\nBoneComments: 0\nModelComment: 0\n";
    EXPECT_EQ(text.substr(text.size() - strlen(end)), end);
}

// The map names of a file written beside its model stay; from another folder, they lead back.
TEST(Writers, MapNamesLeadFromTheOutputsFolder) {
    struct Case {
        const char* name;
        const char* modelFolder;
        const char* outputFolder;
        const char* expected;
    } cases[] = {
        {"hull.tga", "/m", "/m", "hull.tga"},
        {"hull.tga", "/m", "/m/", "hull.tga"},
        {"tex\\hull.tga", "/a/m", "/a/m/./", "tex\\hull.tga"},
        {"hull.tga", "/a/m", "/a/out", "../m/hull.tga"},
        {"tex\\black.png", "/a/m", "/a/out/deeper", "..\\..\\m\\tex\\black.png"},
        {".\\bat.bmp", "/a/m", "/a", "m\\bat.bmp"},
        {"tex/hull.tga", "/a/m", "/a/m/tex", "hull.tga"},
        {"../shared/hull.tga", "/a/m", "/a/out", "../shared/hull.tga"},
        {"../shared/hull.tga", "/a/m", "/b", "../a/shared/hull.tga"},
        {"hull.tga", "m", "out", "../m/hull.tga"},
        {"hull.tga", "", "out", "../hull.tga"},
        {"hull.tga", "m", "", "m/hull.tga"},
        {"hull.tga", "m", "../out", "hull.tga"},
        {"hull.tga", "/a/m", "../out", "/a/m/hull.tga"},
        {"", "/a/m", "/b", ""},
        {"/maps/hull.tga", "/a/m", "/b", "/maps/hull.tga"},
        {"C:\\maps\\hull.bmp", "/a/m", "/b", "C:\\maps\\hull.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(relativeMapName(c.name, c.modelFolder, c.outputFolder), c.expected)
            << c.name << " from " << c.modelFolder << " to " << c.outputFolder;
}

// Both writers name the maps from the output's folder.
TEST(Writers, WrittenFilesNameTheirMapsFromTheirOwnFolder) {
    BinaryFixture model = weightedModel(2);
    model.materials[0].colourMap = "tex\\hull.tga";
    ReadText read(binaryFile(model), true, "model.ms3d");
    WriteOptions elsewhere{"/a/models/ship.ms3d", "/a/out/ship.txt"};
    std::string text = writtenText(read.model, elsewhere);
    EXPECT_NE(text.find("\n\"..\\models\\tex\\hull.tga\"\n\"../models/hull-alpha.tga\"\n"),
              std::string::npos)
        << text;
    ReadText back(writtenBinary(read.model, elsewhere), true, "ship.ms3d");
    EXPECT_STREQ(back.model.materials[0].textureName, "..\\models\\tex\\hull.tga");
    EXPECT_STREQ(back.model.materials[0].alphaMapName, "../models/hull-alpha.tga");
    WriteOptions beside{"/a/models/ship.ms3d", "/a/models/ship.txt"};
    EXPECT_NE(writtenText(read.model, beside).find("\n\"tex\\hull.tga\"\n\"hull-alpha.tga\"\n"),
              std::string::npos);
}

namespace {

// A model of `meshes` meshes, the first of `vertices` vertices and `triangles` triangles.
struct BuiltModel {
    Model model{};
    BuiltModel(unsigned meshes, unsigned vertices, unsigned triangles) {
        model.meshCount = meshes;
        model.meshes = static_cast<Mesh*>(calloc(meshes, sizeof(Mesh)));
        Mesh& mesh = model.meshes[0];
        mesh.vertexCount = vertices;
        mesh.vertices = static_cast<Vector3*>(calloc(vertices, sizeof(Vector3)));
        mesh.texCoords = static_cast<TexCoord*>(calloc(vertices, sizeof(TexCoord)));
        mesh.vertexNormals = static_cast<Vector3*>(calloc(vertices, sizeof(Vector3)));
        mesh.triangleCount = triangles;
        mesh.triangles = static_cast<Triangle*>(calloc(triangles, sizeof(Triangle)));
        mesh.materialIndex = -1;
        for (unsigned t = 0; t < triangles; ++t)
            mesh.triangles[t] = Triangle{{0, 1, 2}};
    }
    ~BuiltModel() {
        Report released;
        freeModelData(model, released);
    }
};

} // namespace

// The binary format counts in 16 bits: one more than it holds is refused, with nothing written.
TEST(Writers, ABinaryFileHoldsAtMost65535OfEachRecord) {
    struct Case {
        unsigned meshes, vertices, triangles;
        const char* line;
    } cases[] = {
        {1, 65535, 65535, ""},
        {1, 3, 70000, "Too many triangles for a binary model file: 70000 (at most 65535)\n"},
        {1, 65536, 1, "Too many vertices for a binary model file: 65536 (at most 65535)\n"},
        {65536, 3, 1, "Too many groups for a binary model file: 65536 (at most 65535)\n"},
        {65535, 3, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        BuiltModel built(c.meshes, c.vertices, c.triangles);
        EXPECT_EQ(binaryLimitProblem(built.model), c.line);
        Report report;
        std::string bytes = "left over";
        bool written = writeBinaryModel(built.model, WriteOptions{}, bytes, report);
        EXPECT_EQ(written, c.line[0] == '\0');
        EXPECT_EQ(bytes.empty(), !written);
        EXPECT_EQ(reportText(report), c.line);
        if (written) {
            ReadText back(bytes, true, "back.ms3d");
            EXPECT_EQ(back.model.meshCount, c.meshes);
            EXPECT_EQ(back.model.meshes[0].triangleCount, c.triangles);
        }
    }
}

// Names longer than the binary format's fields are cut, at a character's start, with one notice.
TEST(Writers, NamesLongerThanTheBinaryFieldsAreCutWithOneNotice) {
    BinaryFixture model = weightedModel(2);
    ReadText read(binaryFile(model), true, "model.ms3d");
    std::string longName(40, 'm'), accented = std::string(30, 'a') + "\xc3\xa9",
                                   longMap = std::string(150, 'p') + ".tga";
    Model& m = read.model;
    free(m.meshes[0].name);
    m.meshes[0].name = strdup(longName.c_str());
    free(m.materials[1].name);
    m.materials[1].name = strdup(accented.c_str());
    free(m.materials[0].textureName);
    m.materials[0].textureName = strdup(longMap.c_str());
    Report report;
    std::string bytes;
    ASSERT_TRUE(writeBinaryModel(m, WriteOptions{}, bytes, report));
    EXPECT_EQ(reportText(report), "");
    ASSERT_EQ(report.lines.size(), 1u);
    EXPECT_EQ(report.lines[0].kind, LineKind::notice);
    EXPECT_EQ(report.lines[0].text,
              "Names cut to fit a binary model file: 3 (at most 31 bytes, 127 for a map)\n");
    ReadText back(bytes, true, "back.ms3d");
    EXPECT_EQ(std::string(back.model.meshes[0].name), longName.substr(0, 31));
    EXPECT_EQ(std::string(back.model.materials[1].name), std::string(30, 'a'));
    EXPECT_EQ(std::string(back.model.materials[0].textureName), longMap.substr(0, 127));
}

// The binary reader keeps the extras' joints and weights: the vertex's own joint first, the last
// taking what the others leave, joints the model lacks dropped, the rest made to sum 1.
TEST(BinaryReader, KeepsEachVertexsJointsAndWeights) {
    struct Case {
        const char* name;
        int subVersion, own;
        int joints[3];
        int weights[3];
        int expectedJoints[4];
        float expectedWeights[4];
    } cases[] = {
        {"two joints", 2, 0, {1, -1, -1}, {60, 40, 0}, {0, 1, -1, -1}, {0.6f, 0.4f, 0, 0}},
        {"the second heavier", 2, 0, {1, -1, -1}, {30, 70, 0}, {1, 0, -1, -1}, {0.7f, 0.3f, 0, 0}},
        {"of 255", 1, 1, {0, -1, -1}, {51, 204, 0}, {0, 1, -1, -1}, {0.8f, 0.2f, 0, 0}},
        {"four joints, the last taking the rest",
         3,
         0,
         {1, 2, 3},
         {10, 20, 30},
         {3, 2, 1, 0},
         {0.4f, 0.3f, 0.2f, 0.1f}},
        {"a joint past the model dropped",
         2,
         0,
         {1, 9, -1},
         {20, 30, 50},
         {1, 0, -1, -1},
         {0.6f, 0.4f, 0, 0}},
        {"a joint named twice", 2, 0, {1, 0, -1}, {20, 50, 30}, {0, 1, -1, -1}, {0.5f, 0.5f, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FixtureJoint> joints;
        for (const char* name : {"a", "b", "c", "d"})
            joints.push_back(FixtureJoint{name, "", {0, 0, 0}, {0, 0, 0}, {}, {}});
        FixtureMesh mesh = triangleMesh(0);
        mesh.joints = {c.own, c.own, c.own};
        BinaryFixture model = binaryOf({mesh}, {hullMaterial()}, joints);
        ByteWriter w;
        w.i32(1);
        for (int list = 0; list < 4; ++list)
            w.i32(0);
        w.i32(c.subVersion);
        for (size_t v = 0; v < model.vertices.size(); ++v) {
            for (int j : c.joints)
                w.u8(j);
            for (int weight : c.weights)
                w.u8(weight);
            for (int word = 1; word < c.subVersion; ++word)
                w.i32(0);
        }
        model.extras = w.bytes;
        ReadText read(binaryFile(model), true, "model.ms3d");
        const Mesh& m = read.mesh();
        ASSERT_TRUE(m.vertexWeights);
        for (unsigned v = 0; v < m.vertexCount; ++v) {
            EXPECT_EQ(m.vertexJoints[v], c.own);
            for (int k = 0; k < 4; ++k) {
                EXPECT_EQ(m.vertexWeights[v].joints[k], c.expectedJoints[k]) << k;
                EXPECT_NEAR(m.vertexWeights[v].weights[k], c.expectedWeights[k], 1e-6f) << k;
            }
        }
    }
}

// A vertex of one joint, or of weights that leave it alone, keeps no weights.
TEST(BinaryReader, KeepsNoWeightsForVerticesOfOneJoint) {
    BinaryFixture single = binaryOf({triangleMesh(0)}, {hullMaterial()},
                                    {FixtureJoint{"a", "", {0, 0, 0}, {0, 0, 0}, {}, {}}});
    single.extras = binaryExtras(single, 2);
    ReadText read(binaryFile(single), true, "model.ms3d");
    EXPECT_EQ(read.mesh().vertexWeights, nullptr);
}

// Both readers keep the colours the drawing leaves alone and the alpha map's name.
TEST(Readers, KeepEveryFieldOfAMaterial) {
    BinaryFixture model = weightedModel(2);
    ReadText binary(binaryFile(model), true, "model.ms3d"), text(textTwin(model), true);
    for (const Model* read : {&binary.model, &text.model}) {
        const Material& m = read->materials[0];
        EXPECT_EQ(m.ambient[0], 0.25f);
        EXPECT_EQ(m.ambient[2], 0.125f);
        EXPECT_EQ(m.specular[1], 0.0625f);
        EXPECT_EQ(m.shininess, 12.5f);
        EXPECT_STREQ(m.alphaMapName, "hull-alpha.tga");
        EXPECT_EQ(read->materials[1].alphaMapName, nullptr);
    }
    expectSameMaterialFields(binary.model.materials[0], text.model.materials[0]);
}
