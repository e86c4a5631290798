// The binary reader on files made here: the records of each file against its text twin's, the
// meshes its groups make, files cut short or damaged, and where it finds colour maps.
#include "../../model/load/load.h"
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/tga_writer.h"
#include "../fixtures.h"
#include "read_text.h"
#include "same_records.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>

namespace {

// Bytes read as the model named `path` on the command line.
struct ReadModel : ReadText {
    explicit ReadModel(const std::string& bytes, const char* path = "test.ms3d")
        : ReadText(bytes, true, path) {}
};

// Every record the readers fill, bit for bit, but the rate (a text file stores none).
void expectSameRecords(const Model& a, const Model& b) {
    expectSameModel(a, b);
    EXPECT_EQ(a.frameCount, b.frameCount);
}

// A bar whose right half follows "tip", turning under "base", and a mesh beside it that follows
// no joint; two materials, the second see-through.
BinaryFixture jointedModel(float framesPerSecond = 24) {
    FixtureMesh bar = squareMesh(0, 0, 0, 2, 0);
    bar.joints = {-1, 1, 1, -1};
    FixtureJoint base{"base", "", {0, 1, 0}, {0, 0, 0.5f}, {{1, 0, 2, 0}, {10, 0, 0, 0}}, {}};
    FixtureJoint tip{"tip",          "base",
                     {1, 0, 0},      {0.25f, 0, 0},
                     {{1, 0, 0, 0}}, {{1, 0, 0, 0}, {5, 0, 0, 0.75f}, {11, 0, 0, 1.5f}}};
    BinaryFixture model = binaryOf({triangleMesh(1), bar}, {hullMaterial(), hullMaterial()},
                                   {base, tip}, framesPerSecond);
    model.materials[1].transparency = 0.5f;
    model.materials[1].colourMap = "";
    model.frames = 11;
    model.extras = binaryExtras(model);
    return model;
}

} // namespace

// Each binary file reads into the very records of its text twin, with the same console.
TEST(BinaryReader, ReadsTheRecordsOfItsTextTwin) {
    BinaryFixture plain = binaryOf({triangleMesh(0), squareMesh(0, 0, -1, 2, 0)},
                                   {hullMaterial(), {{1, 0, 0}, {0, 0, 0}, "b.tga"}});
    BinaryFixture split = plain;
    split.triangles[1].s[0] = 0.5f; // the square's first vertex, at another s in one triangle
    BinaryFixture noRate = jointedModel(0);
    struct Case {
        const char* name;
        BinaryFixture model;
        float framesPerSecond;
    } cases[] = {
        {"two meshes, two materials", plain, 24},
        {"a vertex at two texture coordinates", split, 24},
        {"joints, keys and extras, at 24 frames a second", jointedModel(24), 24},
        {"at 30 frames a second", jointedModel(30), 30},
        {"at no rate: the keys at 24", noRate, 0},
        {"version 3",
         [&] {
             BinaryFixture three = plain;
             three.version = 3;
             return three;
         }(),
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadModel binary(binaryFile(c.model)), text(textTwin(c.model), "test.ms3d");
        EXPECT_EQ(binary.console, text.console);
        expectSameRecords(binary.model, text.model);
        EXPECT_EQ(binary.model.framesPerSecond, c.framesPerSecond);
        EXPECT_EQ(binary.console.find("ends early"), std::string::npos);
    }
}

// A group's vertices are the (vertex, s, t) triples its triangles use, in order of first use; each
// corner carries its own normal, and its joint is its vertex's.
TEST(BinaryReader, AGroupSplitsItsVerticesByTextureCoordinates) {
    BinaryFixture model = jointedModel();
    model.groups[1].triangles = {2, 1};
    model.triangles[1].s[0] = 0.5f; // vertex 3, the square's first, at s 0.5 in its first triangle
    ReadModel read(binaryFile(model));
    const Mesh& bar = read.mesh(1);
    ASSERT_EQ(bar.triangleCount, 2u);
    ASSERT_EQ(bar.vertexCount, 5u);
    // Triangle 2 uses vertices 3, 5, 6 (the square's 0, 2, 3), then triangle 1 uses 3 at s 0.5,
    // 4 and 5.
    const int expected[2][3] = {{0, 1, 2}, {3, 4, 1}};
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 3; ++c) {
            EXPECT_EQ(bar.triangles[t].corners[c], expected[t][c]);
            EXPECT_EQ(bar.cornerNormals[t].normals[c], 3 * t + c);
        }
    EXPECT_EQ(bar.texCoords[0].u, 0.0f);
    EXPECT_EQ(bar.texCoords[3].u, 0.5f);
    EXPECT_EQ(0, memcmp(&bar.vertices[0], &bar.vertices[3], sizeof(Vector3)));
    const int joints[5] = {-1, 1, -1, -1, 1};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(bar.vertexJoints[k], joints[k]);
    ASSERT_EQ(bar.normalCount, 6u);
    Vector3 n = bar.normals[3];
    EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1.0f, 1e-6f);
}

TEST(BinaryReader, DropsTrianglesThatAreNotThereOrNameMissingVertices) {
    BinaryFixture model = binaryOf({triangleMesh(0), squareMesh(0, 0, 0, 1, 0)}, {});
    model.triangles[2].vertices[1] = 7; // the model has vertices 0 to 6
    model.groups[1].triangles = {1, 2, 3, 65535, 1};
    ReadModel read(binaryFile(model));
    EXPECT_EQ(read.console, "Got Indices for mesh 0\n\nGot Indices for mesh 1\n\n"
                            "Mesh 1: 3 triangles with bad vertex indices dropped\n");
    ASSERT_EQ(read.mesh(1).triangleCount, 2u);
    EXPECT_EQ(read.mesh(1).vertexCount, 3u);
}

// Only a named model is looked at for the binary id, and only the whole id makes it binary.
TEST(BinaryReader, OnlyANamedModelBeginningWithTheIdIsBinary) {
    BinaryFixture model = binaryOf({triangleMesh(0)}, {});
    const std::string bytes = binaryFile(model);
    EXPECT_EQ(ReadModel(bytes).console, "Got Indices for mesh 0\n\n");
    std::string lowerCase = bytes;
    lowerCase[0] = 'm';
    // Read as text, the bytes are no model.
    const std::string asText = "Model file ends early: test.ms3d\n"
                               "Model file has no triangles: test.ms3d\n";
    EXPECT_EQ(ReadText(bytes, false, "test.ms3d").console, asText);
    EXPECT_EQ(ReadModel(lowerCase).console, asText);
    EXPECT_EQ(ReadModel(bytes.substr(0, 9)).console, asText);
    // A text model named .ms3d is read as text.
    EXPECT_EQ(ReadModel(modelText({triangleMesh(0)}, {})).console, "Got Indices for mesh 0\n\n");
}

TEST(BinaryReader, AnUnknownVersionDrawsNothingAndSaysSo) {
    for (int version : {0, 1, 2, 5, -1, 0x01000000}) {
        SCOPED_TRACE(version);
        BinaryFixture model = jointedModel();
        model.version = version;
        ReadModel read(binaryFile(model));
        EXPECT_EQ(read.console, "Model file has an unknown binary version " +
                                    std::to_string(version) + ": test.ms3d\n");
        EXPECT_EQ(read.model.meshCount, 0u);
        EXPECT_EQ(read.model.materialCount, 0u);
        EXPECT_EQ(read.model.jointCount, 0u);
    }
}

// An optional section of a sub-version not known here ends the reading there, quietly, with
// everything before it kept.
TEST(BinaryReader, AnUnknownSubVersionEndsTheReadingKeepingWhatWasRead) {
    const BinaryFixture model = jointedModel();
    ReadModel whole(binaryFile(model));
    // Offsets of the sub-versions within the extras: the comments', the vertex extras' (after
    // the comments' 78 bytes), the joint extras' and the model extra's.
    const size_t vertexExtras = 78, jointExtras = vertexExtras + 4 + 7 * 14,
                 modelExtra = jointExtras + 4 + 2 * 12;
    ASSERT_EQ(model.extras.size(), modelExtra + 16);
    struct Case {
        const char* name;
        size_t at;
        int subVersion;
    } cases[] = {
        {"comments 2", 0, 2},
        {"comments 0", 0, 0},
        {"vertex extras 4", vertexExtras, 4},
        {"vertex extras 0", vertexExtras, 0},
        {"joint extras 2", jointExtras, 2},
        {"model extra 2", modelExtra, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BinaryFixture changed = model;
        ByteWriter subVersion;
        subVersion.i32(c.subVersion);
        changed.extras.replace(c.at, 4, subVersion.bytes);
        changed.extras += std::string(40, '\xff');
        ReadModel read(binaryFile(changed));
        EXPECT_EQ(read.console, whole.console);
        expectSameRecords(read.model, whole.model);
    }
    // Vertex extras of each known sub-version are read past.
    for (int subVersion : {1, 2, 3}) {
        BinaryFixture extras = model;
        extras.extras = binaryExtras(model, subVersion);
        EXPECT_EQ(ReadModel(binaryFile(extras)).console, whole.console);
    }
}

// The file of the cuts: the jointed model with a joint of many keys, 1785 bytes. Its header ends
// at byte 14, the vertices at 121, the triangles at 333, the groups at 413, the materials at 1137;
// the joints begin at 1151 ("base" at 1151, its keys from 1244; "tip" at 1276, its keys from
// 1369) and end at 1561; the comments end at 1639, the vertex extras at 1741, the joint extras
// at 1769 and the model extra at 1785.
std::string cutFile() {
    BinaryFixture model = jointedModel();
    for (int i = 2; i < 10; ++i)
        model.joints[1].rotationKeys.push_back({float(i + 10) / 24, 0, 0, 0.1f * i});
    model.frames = 20;
    model.extras = binaryExtras(model);
    return binaryFile(model);
}

// Cut every sixteenth of the way, and inside each optional section: each section keeps its whole
// records, and a cut anywhere but after a whole section among the optional ones says so; a cut
// among the optional ones says it with a line of its own, and leaves the model whole.
TEST(BinaryReader, AFileCutShortKeepsEachSectionsWholeRecords) {
    const std::string bytes = cutFile();
    ASSERT_EQ(bytes.size(), 1785u);
    const std::string early = "Model file ends early: test.ms3d\n",
                      none = "Model file has no triangles: test.ms3d\n",
                      extras = "Model file ends early, in its extras after the joints: test.ms3d\n",
                      meshes = "Got Indices for mesh 0\n\nGot Indices for mesh 1\n\n";
    struct Case {
        size_t cut;
        std::string console;
        unsigned meshes, materials, joints;
        bool damaged = true;
    } cases[] = {
        {0, early + none, 0, 0, 0}, // too short for the id: read as text
        {5, early + none, 0, 0, 0},
        {12, early + none, 0, 0, 0}, // in the version
        {111, early + none, 0, 0, 0},
        {223, early + none, 0, 0, 0},
        {334, early + none, 0, 0, 0}, // in the group count
        {446, meshes + early, 2, 0, 0},
        {557, meshes + early, 2, 0, 0},
        {669, meshes + early, 2, 0, 0},
        {780, meshes + "\n" + early, 2, 1, 0},
        {892, meshes + "\n" + early, 2, 1, 0},
        {1004, meshes + "\n" + early, 2, 1, 0},
        {1115, meshes + "\n" + early, 2, 1, 0},
        {1227, meshes + "\n\n" + early, 2, 2, 0}, // before base's keys: base is not kept
        {1338, meshes + "\n\n" + early, 2, 2, 1},
        {1450,
         meshes + "\n\n" + early + "Joint 1: cut short by the end of the file, left at rest\n", 2,
         2, 2},
        {1561, meshes + "\n\n", 2, 2, 2, false}, // without the optional sections
        {1600, meshes + "\n\n" + extras, 2, 2, 2, false},
        {1639, meshes + "\n\n", 2, 2, 2, false},
        {1673, meshes + "\n\n" + extras, 2, 2, 2, false},
        {1750, meshes + "\n\n" + extras, 2, 2, 2, false},
        {1769, meshes + "\n\n", 2, 2, 2, false},
        {1775, meshes + "\n\n" + extras, 2, 2, 2, false},
        {1785, meshes + "\n\n", 2, 2, 2, false},
    };
    for (size_t k = 0; k <= 16; ++k) {
        bool listed = false;
        for (const Case& c : cases)
            listed = listed || c.cut == bytes.size() * k / 16;
        EXPECT_TRUE(listed) << "no case for " << k << "/16";
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("cut at byte " + std::to_string(c.cut));
        ReadModel read(bytes.substr(0, c.cut));
        EXPECT_EQ(read.console, c.console);
        EXPECT_EQ(read.model.meshCount, c.meshes);
        EXPECT_EQ(read.model.materialCount, c.materials);
        EXPECT_EQ(read.model.jointCount, c.joints);
        EXPECT_EQ(read.damaged, c.damaged);
    }
}

// Every prefix reads cleanly (the sanitizer build holds it to that), never says more than once
// that the file ends early, and is damaged exactly when it says it ends early before its optional
// sections, or holds no triangles.
TEST(BinaryReader, EveryPrefixReadsCleanly) {
    const std::string bytes = cutFile();
    for (size_t cut = 0; cut <= bytes.size(); ++cut) {
        ReadModel read(bytes.substr(0, cut));
        size_t first = read.console.find("ends early");
        ASSERT_EQ(read.console.find("ends early", first + 1), std::string::npos) << cut;
        bool said = read.console.find("ends early:") != std::string::npos ||
                    read.console.find("has no triangles") != std::string::npos;
        ASSERT_EQ(read.console.find("in its extras") != std::string::npos,
                  first != std::string::npos && !said)
            << cut;
        ASSERT_EQ(read.damaged, said) << cut;
        ASSERT_LE(read.model.meshCount, 2u);
        ASSERT_LE(read.model.jointCount, 2u);
    }
}

// A count is never trusted past what the rest of the file could hold: the reader runs into the
// end of the file and says so, having allocated no more than the bytes left could describe; in the
// optional sections, with their own line.
TEST(BinaryReader, AbsurdCountsStayBounded) {
    const std::string bytes = cutFile();
    struct Case {
        const char* name;
        size_t at;
        int bytes;
        int64_t value;
        bool inExtras = false;
    } cases[] = {
        {"vertices", 14, 2, 65535},
        {"triangles", 121, 2, 65535},
        {"groups", 333, 2, 65535},
        {"a group's triangles", 368, 2, 65535},
        {"materials", 413, 2, 65535},
        {"joints", 1149, 2, 65535},
        {"base's rotation keys", 1240, 2, 65535},
        {"tip's position keys", 1367, 2, 65535},
        {"group comments", 1565, 4, 0x7fffffff, true},
        {"group comments, negative", 1565, 4, -1, true},
        {"a comment's length", 1573, 4, -2, true},
        {"the model comment's length", 1561 + 78 - 13, 4, 0x7fffffff, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ByteWriter count;
        if (c.bytes == 2)
            count.u16(int(c.value));
        else
            count.i32(c.value);
        std::string changed = bytes;
        changed.replace(c.at, size_t(c.bytes), count.bytes);
        ReadModel read(changed);
        const char* line =
            c.inExtras ? "Model file ends early, in its extras after the joints: test.ms3d\n"
                       : "Model file ends early: test.ms3d\n";
        EXPECT_NE(read.console.find(line), std::string::npos);
        EXPECT_EQ(read.damaged, !c.inExtras);
        const Model& model = read.model;
        ASSERT_LE(model.meshCount, 2u);
        for (unsigned i = 0; i < model.meshCount; ++i)
            ASSERT_LE(model.meshes[i].normalCount, bytes.size() / 70 * 3);
        ASSERT_LE(model.materialCount, bytes.size() / 361);
        ASSERT_LE(model.jointCount, bytes.size() / 93);
        for (unsigned j = 0; j < model.jointCount; ++j)
            ASSERT_LE(model.joints[j].rotationKeyCount + model.joints[j].positionKeyCount,
                      bytes.size() / 16);
    }
}

// The rate and the frames: a rate that is not above 0, or not finite, is none (the keys made
// frames at 24); frames below 0 are none.
TEST(BinaryReader, TakesTheRateAndFramesOfTheFile) {
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case {
        float framesPerSecond;
        int frames;
        float rate;
        unsigned frameCount;
    } cases[] = {
        {30, 40, 30, 40}, {0, 40, 0, 40},        {-5, 40, 0, 40},
        {NAN, 40, 0, 40}, {infinity, 40, 0, 40}, {24, -3, 24, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.framesPerSecond) + " " + std::to_string(c.frames));
        BinaryFixture model = jointedModel(12);
        model.framesPerSecond = c.framesPerSecond;
        model.frames = c.frames;
        ReadModel read(binaryFile(model));
        EXPECT_EQ(read.model.framesPerSecond, c.rate);
        EXPECT_EQ(read.model.frameCount, c.frameCount);
        // base's second position key is stored at 10/12 seconds.
        float keyRate = c.rate > 0 ? c.rate : 24;
        EXPECT_EQ(read.model.joints[0].positionKeys[1].time, float(10.0f / 12) * keyRate);
    }
}

// A binary material names its colour map as it lay on the author's machine. Where that is not a
// file beside the model, the file name alone is looked for there (and the texture module matches
// it ignoring case).
TEST(BinaryReader, FindsColourMapsByTheirStoredNameOrTheirFileName) {
    TempDir dir;
    dir.write("hull.tga", solidTga(1, 1, 1, 2, 3));
    mkdir(dir.file("tex").c_str(), 0755);
    dir.write("tex/body.png", "");
    const std::string beside = dir.path + "/";
    struct Case {
        std::string stored, opened;
    } cases[] = {
        {"hull.tga", beside + "hull.tga"},
        {"tex\\body.png", beside + "tex/body.png"}, // handed over as it is read
        {"tex/body.png", beside + "tex/body.png"},
        {beside + "tex/body.png", beside + "tex/body.png"},
        {"C:\\Work\\Ship\\hull.tga", beside + "hull.tga"},
        {"D:/art/HULL.TGA", beside + "HULL.TGA"},
        {"C:hull.tga", beside + "hull.tga"},
        {"//textures/hull.tga", beside + "hull.tga"},
        {"\\\\server\\share\\body.png", beside + "body.png"},
        {"/nowhere/hull.tga", beside + "hull.tga"},
        {"tex", beside + "tex"},
        {"missing.tga", beside + "missing.tga"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        BinaryFixture model = binaryOf({triangleMesh(0)}, {hullMaterial()});
        model.materials[0].colourMap = c.stored;
        std::string path = dir.write("model.ms3d", binaryFile(model));
        ReadModel read(readFile(path), path.c_str());
        ASSERT_EQ(colourMapCalls.size(), 1u);
        EXPECT_EQ(colourMapCalls[0], c.opened);
        EXPECT_STREQ(read.model.materials[0].textureName, c.stored.c_str());
    }
    BinaryFixture plain = binaryOf({triangleMesh(0)}, {hullMaterial()});
    plain.materials[0].colourMap = "";
    ReadModel none(binaryFile(plain));
    EXPECT_TRUE(colourMapCalls.empty());
    EXPECT_EQ(none.model.materials[0].glTexture, 0u);
    EXPECT_EQ(none.model.materials[0].gltfImage, 0u);
}
