// The joints read from files made here, as the reader reads them for a named model: the records,
// the damaged blocks it leaves at rest, and the meshes that move with them.
#include "../../animation/animation.h"
#include "../../tools/writers/model_text.h"
#include "read_text.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// A model read with its joints, and its animation taken, released quietly when it goes.
struct ReadJoints : ReadText {
    Animation animation{};
    explicit ReadJoints(const std::string& text, bool named = true) : ReadText(text, named) {}
    // The animation taken from the records, and what that said.
    std::string take() {
        Report report;
        takeAnimation(model, animation, report);
        return reportText(report);
    }
    ~ReadJoints() { releaseAnimation(animation); }
};

// A bar of two triangles along x whose right half follows the joint "tip", which turns about z
// from frame 1 to 11, under "base", which has no keys. A second mesh follows no joint.
FixtureMesh barMesh() {
    FixtureMesh mesh = squareMesh(0, 0, 0, 2, -1);
    mesh.joints = {-1, 1, 1, -1};
    return mesh;
}

std::vector<FixtureJoint> barJoints() {
    FixtureJoint base{"base", "", {0, 0, 0}, {0, 0, 0}, {}, {}};
    FixtureJoint tip{"tip", "base", {1, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {11, 0, 0, 1.5f}}};
    return {base, tip};
}

std::string barText(const std::vector<FixtureJoint>& joints = barJoints()) {
    return modelText({barMesh(), squareMesh(5, 0, 0, 1, -1)}, {}, {}, joints);
}

std::string dropJointConsoleLines(const std::string& console) {
    std::string kept;
    size_t start = 0;
    while (start < console.size()) {
        size_t end = console.find('\n', start);
        std::string line = console.substr(start, end - start + 1);
        if (line.rfind("Joint ", 0) != 0) kept += line;
        start = end + 1;
    }
    return kept;
}

} // namespace

TEST(Joints, AreReadWithTheirKeysAndTheJointsTheVerticesFollow) {
    ReadJoints read(barText());
    ASSERT_EQ(read.model.jointCount, 2u);
    EXPECT_EQ(read.model.frameCount, 30u);
    const Joint &base = read.model.joints[0], &tip = read.model.joints[1];
    EXPECT_EQ(base.parent, -1);
    EXPECT_EQ(tip.parent, 0);
    EXPECT_EQ(tip.position.x, 1);
    EXPECT_EQ(base.positionKeyCount + base.rotationKeyCount + tip.positionKeyCount, 0u);
    ASSERT_EQ(tip.rotationKeyCount, 2u);
    EXPECT_EQ(tip.rotationKeys[1].time, 11);
    EXPECT_EQ(tip.rotationKeys[1].value.z, 1.5f);
    ASSERT_TRUE(read.model.meshes[0].vertexJoints);
    EXPECT_EQ(read.model.meshes[0].vertexJoints[1], 1);
    EXPECT_EQ(read.model.meshes[0].vertexJoints[3], -1);
    EXPECT_EQ(read.console.find("Joint"), std::string::npos);
}

// Without a named model the joints are passed over as they always were; its frames are kept, as
// --frame is checked against them.
TEST(Joints, AreNotReadUnlessAskedFor) {
    ReadJoints read(barText(), false);
    EXPECT_EQ(read.model.jointCount, 0u);
    EXPECT_EQ(read.model.frameCount, 30u);
    EXPECT_EQ(read.model.meshes[0].vertexJoints, nullptr);
}

TEST(Joints, AJointThatCannotBeUnderstoodIsLeftAtRest) {
    struct Case {
        const char* name;
        std::vector<FixtureJoint> joints;
        std::string line; // what the console says of joint 1
    } cases[] = {
        {"an unknown parent",
         {{"base", "", {}, {}, {}, {}}, {"tip", "nobody", {}, {}, {}, {{1, 0, 0, 1}}}},
         "Joint 1: its parent \"nobody\" is not a joint named before it, left at rest\n"},
        {"a parent named after its child",
         {{"base", "", {}, {}, {}, {}},
          {"tip", "late", {}, {}, {}, {{1, 0, 0, 1}}},
          {"late", "", {}, {}, {}, {}}},
         "Joint 1: its parent \"late\" is not a joint named before it, left at rest\n"},
        {"its own parent",
         {{"base", "", {}, {}, {}, {}}, {"tip", "tip", {}, {}, {}, {{1, 0, 0, 1}}}},
         "Joint 1: its parent \"tip\" is not a joint named before it, left at rest\n"},
        {"rotation keys out of order",
         {{"base", "", {}, {}, {}, {}}, {"tip", "base", {}, {}, {}, {{5, 0, 0, 1}, {2, 0, 0, 0}}}},
         "Joint 1: key times out of order, left at rest\n"},
        {"a position key time that is not a number",
         {{"base", "", {}, {}, {}, {}},
          {"tip", "base", {}, {}, {{1, 0, 0, 0}, {NAN, 1, 1, 1}}, {}}},
         "Joint 1: key times out of order, left at rest\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadJoints read(barText(c.joints));
        EXPECT_EQ(read.console, dropJointConsoleLines(read.console) + c.line);
        ASSERT_EQ(read.model.jointCount, c.joints.size());
        const Joint& tip = read.model.joints[1];
        EXPECT_EQ(tip.parent, -1);
        EXPECT_EQ(tip.positionKeyCount + tip.rotationKeyCount, 0u);
        EXPECT_EQ(tip.positionKeys, nullptr);
        // Nothing moves, so nothing is taken out of the list.
        EXPECT_EQ(read.take(), "");
        EXPECT_EQ(read.animation.meshCount, 0u);
        EXPECT_FALSE(read.model.meshes[0].moves);
    }
}

// Cut at every line of the joints: the joint being read is left at rest and said to be cut
// short, the joints before it are whole, and the file's end is reported once. Cut between two
// blocks, the joints read are whole and nothing is said of them.
TEST(Joints, ABlockCutShortAtAnyLineIsLeftAtRest) {
    const std::string text = barText();
    const size_t sectionStart = text.find("Bones:");
    const size_t secondBlock = text.find("\"tip\"\n", sectionStart);
    for (size_t cut = text.find('\n', sectionStart) + 1; cut < text.size();
         cut = text.find('\n', cut) + 1) {
        SCOPED_TRACE("cut at byte " + std::to_string(cut));
        ReadJoints read(text.substr(0, cut));
        unsigned begun = cut > secondBlock ? 2 : cut > sectionStart + 9 ? 1 : 0;
        ASSERT_EQ(read.model.jointCount, begun);
        std::string said = begun > 0 && cut != secondBlock
                               ? "Joint " + std::to_string(begun - 1) +
                                     ": cut short by the end of the file, left at rest\n"
                               : "";
        EXPECT_EQ(read.console, dropJointConsoleLines(read.console) + said);
        EXPECT_EQ(read.console.find("Model file ends early"),
                  read.console.rfind("Model file ends early"));
        if (begun > 0) {
            const Joint& last = read.model.joints[begun - 1];
            EXPECT_EQ(last.positionKeyCount + last.rotationKeyCount, 0u);
        }
        read.take();
        EXPECT_EQ(read.animation.meshCount, 0u);
    }
}

// A count is cut to what the rest of the file could hold, and reading runs into its end.
TEST(Joints, CountsLargerThanTheFileStayBounded) {
    const std::string text = barText();
    for (const char* from : {"Bones: 2\n", "\n2\n1.000000 0.000000"})
        for (const char* count : {"2147483647", "-1", "0x7fffffff"}) {
            SCOPED_TRACE(std::string(from) + " -> " + count);
            std::string damaged = text;
            size_t at = damaged.find(from);
            std::string replaced = from;
            size_t digit = replaced.find('2');
            replaced.replace(digit, 1, count);
            damaged.replace(at, strlen(from), replaced);
            ReadJoints read(damaged);
            ASSERT_LE(read.model.jointCount, text.size());
            for (unsigned j = 0; j < read.model.jointCount; ++j)
                ASSERT_LE(read.model.joints[j].rotationKeyCount, text.size());
            EXPECT_NE(read.console.find("Model file ends early"), std::string::npos);
            read.take();
        }
}

TEST(Joints, OnlyTheMeshesThatFollowMovingJointsAreTakenOutOfTheList) {
    ReadJoints read(barText());
    EXPECT_EQ(read.take(), "");
    ASSERT_EQ(read.animation.meshCount, 1u);
    EXPECT_TRUE(read.model.meshes[0].moves);
    EXPECT_FALSE(read.model.meshes[1].moves);
    const SkinnedMesh& bar = read.animation.meshes[0];
    EXPECT_EQ(bar.indexCount, 6u);
    EXPECT_EQ(bar.vertexCount, 4u) << "every corner of a vertex names the same normal";
    // The vertices that follow no joint stay where the file puts them, bit for bit; those that
    // follow the tip turn with it about its place, (1, 0, 0).
    poseAnimation(read.animation, 11);
    EXPECT_EQ(memcmp(&bar.vertices[0], &bar.bindVertices[0], sizeof(Vector3)), 0);
    EXPECT_EQ(memcmp(&bar.vertices[3], &bar.bindVertices[3], sizeof(Vector3)), 0);
    const Vector3& corner = bar.vertices[1]; // (1, -1, 0) at rest
    EXPECT_NEAR(corner.x, 1 + std::sin(1.5f), 1e-5f);
    EXPECT_NEAR(corner.y, -std::cos(1.5f), 1e-5f);
    EXPECT_NEAR(bar.normals[1].z, bar.bindNormals[1].z, 1e-6f) << "a turn about z keeps z";
}

TEST(Joints, VerticesFollowingJointsTheFileDoesNotHaveStayPut) {
    FixtureMesh mesh = barMesh();
    mesh.joints = {7, 2, -1, 99};
    ReadJoints read(modelText({mesh}, {}, {}, barJoints()));
    EXPECT_EQ(read.take(), "Mesh 0: 3 vertices follow joints that do not exist\n");
    EXPECT_EQ(read.animation.meshCount, 0u);
}

// Every prefix of a file with joints, cut at any byte: reading, taking the animation and posing
// it end cleanly (the sanitizer build holds them to that).
TEST(Joints, EveryPrefixReadsAndPosesCleanly) {
    std::vector<FixtureJoint> joints = barJoints();
    joints.push_back({"end", "tip", {1, 0, 0}, {0, 0.5f, 0}, {{1, 0, 1, 0}, {30, 0, 0, 2}}, {}});
    FixtureMesh mesh = barMesh();
    mesh.joints = {2, 1, 0, -1};
    const std::string text = modelText({mesh}, {}, {}, joints);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
        ReadJoints read(text.substr(0, cut));
        ASSERT_LE(read.model.jointCount, 3u);
        read.take();
        for (float frame : {0.0f, 1.0f, 17.3f, 40.0f})
            poseAnimation(read.animation, frame);
    }
}
