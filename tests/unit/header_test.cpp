// The forms a model file's header takes: the exporter's three lines, and none at all, the file
// opening with its mesh count. Each reads as its twin with the exporter's header, bar the frames.
#include "../../tools/writers/model_text.h"
#include "read_text.h"
#include "same_records.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

// Every record the reader fills, and what it said while filling them.
void expectSameRecords(const ReadText& a, const ReadText& b) {
    EXPECT_EQ(a.console, b.console);
    expectSameModel(a.model, b.model);
}

// A square whose right half follows a joint with one key at frame 1, as files whose dances live
// elsewhere carry them, and a triangle that follows none.
std::vector<FixtureMesh> formMeshes() {
    FixtureMesh square = squareMesh(0, 0, 0, 2, 0);
    square.joints = {-1, 0, 0, -1};
    FixtureMesh triangle = squareMesh(3, 0, 0, 1, -1);
    triangle.triangles = {{0, 1, 2}};
    return {square, triangle};
}

std::vector<FixtureJoint> formJoints() {
    return {{"tip", "", {1, 0, 0}, {0, 0, 0}, {{1, 0, 0.5f, 0}}, {{1, 0, 0, 1.5f}}}};
}

} // namespace

TEST(HeaderForms, EachReadsAsItsHeadedTwinWithTheFramesItsRuleGives) {
    const std::string exporters = TextLayout{}.header;
    struct Case {
        const char* name;
        std::string header;
        bool joints;
        unsigned frames;
    } cases[] = {
        {"the full header", exporters, false, 30},
        {"no header", "", false, 0},
        {"no header, with joints", "", true, 0},
        {"\"Frames: 0\"", "// MilkShape 3D ASCII\n\nFrames: 0\nFrame: 1\n\n", true, 0},
        {"\"Frames: 1\"", "// MilkShape 3D ASCII\n\nFrames: 1\nFrame: 1\n\n", true, 1},
        {"\"Meshes:\" after blank and comment lines",
         "// MilkShape 3D ASCII\n\n// no frames\n \t\n", true, 0},
    };
    const std::vector<FixtureMaterial> materials = {{{0.1f, 0.2f, 0.3f}, {0, 0, 0}, "map.tga"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<FixtureJoint> joints = c.joints ? formJoints() : std::vector<FixtureJoint>{};
        TextLayout layout;
        layout.header = c.header;
        std::string text = modelText(formMeshes(), materials, layout, joints);
        std::string twin = modelText(formMeshes(), materials, {}, joints);
        for (bool named : {true, false}) {
            SCOPED_TRACE(named ? "named" : "the built-in model's way");
            ReadText form(text, named), headed(twin, named);
            expectSameRecords(form, headed);
            EXPECT_EQ(form.model.meshCount, 2u);
            EXPECT_EQ(form.model.jointCount, named && c.joints ? 1u : 0u);
            EXPECT_EQ(form.model.frameCount, c.frames) << "--frame is checked against them";
        }
    }
}

// Only a first layout line that begins with the mesh count's keyword (after any blanks) makes a
// file headerless: any other is the exporter's frame line, and two more header lines follow.
TEST(HeaderForms, AnyOtherFirstLineIsTheFrameLine) {
    struct Case {
        const char* lines; // in place of the headerless file's "Meshes: 2"
        unsigned frames;
    } cases[] = {
        {"\t Meshes: 2\n", 0},
        {"Frames: 7\nFrame: 1\nMeshes: 2\n", 7},
        {"meshes: 9\nFrame: 1\nMeshes: 2\n", 9},
        {"Meshes 9\nFrame: 1\nMeshes: 2\n", 9},
    };
    TextLayout headerless;
    headerless.header = "";
    const std::string text = modelText(formMeshes(), {}, headerless);
    const std::string body = text.substr(text.find('\n') + 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        ReadText form(c.lines + body, true);
        EXPECT_EQ(form.model.frameCount, c.frames);
        EXPECT_EQ(form.model.meshCount, 2u);
        EXPECT_EQ(form.console.find("ends early"), std::string::npos);
    }
}
