// An animated model in the window: the pose follows the toolkit's clock, the space bar pauses it,
// and what does not move is drawn exactly as a model without joints.
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "../../window/window.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

// A square facing the viewer whose right half follows the joint "tip" at (1, 0, 0), turning
// about z a quarter turn every ten frames over the file's 30, or no joints at all.
const FixtureMaterial kWhite{{1, 1, 1}, {0.2f, 0.2f, 0.2f}, "map.tga"};

FixtureMesh jointedSquare() {
    FixtureMesh square = squareMesh(0, 0, 0, 8, 0);
    square.joints = {-1, 0, 0, -1};
    return square;
}

FixtureJoint tipJoint(bool withKeys = true) {
    FixtureJoint tip{"tip", "", {1, 0, 0}, {0, 0, 0}, {}, {}};
    if (withKeys)
        tip.rotationKeys = {
            {1, 0, 0, 0}, {11, 0, 0, 1.5707963f}, {21, 0, 0, 3.1415927f}, {30, 0, 0, 4.712389f}};
    return tip;
}

std::string squareModel(bool withJoints, bool withKeys = true) {
    if (!withJoints) return modelText({squareMesh(0, 0, 0, 8, 0)}, {kWhite});
    return modelText({jointedSquare()}, {kWhite}, {}, {tipJoint(withKeys)});
}

// The viewer's start-up on the named model in dir, as `brontavel model.txt` does it.
void showNamedModel(const TempDir& dir, const std::string& text) {
    dir.write("model.txt", text);
    dir.write("map.tga", solidTga(4, 4, 200, 120, 40));
    showIn(dir, "model.txt");
}

// The window's display handler at a time of the toolkit's clock: the animation moved on to it,
// then the frame.
std::vector<unsigned char> drawnFrameAt(int elapsedMs) {
    advanceAnimation(testScene(), elapsedMs);
    return drawnFrame();
}

// Two frames half a second apart on the clock, with no idle step between them, so no spin.
std::pair<std::vector<unsigned char>, std::vector<unsigned char>> framesHalfASecondApart() {
    static int elapsedMs = 0;
    std::vector<unsigned char> first = drawnFrameAt(elapsedMs += 1000);
    return {first, drawnFrameAt(elapsedMs += 500)};
}

} // namespace

TEST(Animation, PlaysInTheWindowUntilTheSpaceBarPausesIt) {
    TempDir dir;
    showNamedModel(dir, squareModel(true));
    ASSERT_EQ(testScene().model.animation.meshCount, 1u);
    auto playing = framesHalfASecondApart();
    EXPECT_NE(playing.first, playing.second) << "12 frames later the tip has turned";
    pressKey(testWindow(), ' ');
    auto paused = framesHalfASecondApart();
    EXPECT_EQ(paused.first, paused.second);
    pressKey(testWindow(), ' ');
    auto resumed = framesHalfASecondApart();
    EXPECT_NE(resumed.first, resumed.second);
}

TEST(Animation, AModelWithoutJointsStaysStillAndIgnoresTheSpaceBar) {
    TempDir dir;
    showNamedModel(dir, squareModel(false));
    EXPECT_EQ(testScene().model.animation.meshCount, 0u);
    auto still = framesHalfASecondApart();
    EXPECT_EQ(still.first, still.second);
    pressKey(testWindow(), ' ');
    EXPECT_TRUE(testScene().playback.playing);
}

// Joints without keys move nothing: the model is wholly in its list, drawn as without joints.
// And a moving mesh at its rest pose is drawn from its arrays exactly as the list draws it: the
// same colour map, colour, emission and lighting. A moving model is framed over its whole
// animation, so the moving square is drawn here in the still one's framing.
TEST(Animation, WhatDoesNotMoveIsDrawnAsWithoutJoints) {
    TempDir dir;
    showNamedModel(dir, squareModel(false));
    std::vector<unsigned char> withoutJoints = drawnFrame();
    Framing still = testScene().camera.framing;
    float stillZoom = testScene().camera.zoomZ;
    showNamedModel(dir, squareModel(true, false));
    EXPECT_EQ(testScene().model.animation.meshCount, 0u);
    EXPECT_EQ(drawnFrame(), withoutJoints);
    showNamedModel(dir, squareModel(true));
    ASSERT_EQ(testScene().model.animation.meshCount, 1u);
    testScene().camera.framing = still;
    testScene().camera.zoomZ = stillZoom;
    setProjection(testScene(), 250, 250);
    testScene().playback.playing = false;
    EXPECT_EQ(drawnFrame(), withoutJoints) << "frame 1 is the rest pose";
}

// Joints on a model without frames (a file that opens with its meshes, or "Frames: 0" or "1"),
// as files whose dances are kept elsewhere carry them: drawn still in their pose at frame 1, the
// pose a file of 30 frames shows paused there; the space bar does nothing.
TEST(Animation, AModelWithoutFramesStaysInItsPoseAtFrame1) {
    TempDir dir;
    FixtureMesh square = squareMesh(0, 0, 0, 8, 0);
    square.joints = {-1, 0, 0, -1};
    FixtureJoint tip{"tip", "", {1, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 1.5707963f}}};
    FixtureMaterial white{{1, 1, 1}, {0.2f, 0.2f, 0.2f}, "map.tga"};
    auto withHeader = [&](const std::string& header) {
        TextLayout layout;
        layout.header = header;
        return modelText({square}, {white}, layout, {tip});
    };
    showNamedModel(dir, squareModel(false));
    std::vector<unsigned char> rest = drawnFrame();
    showNamedModel(dir, withHeader(TextLayout{}.header));
    testScene().playback.playing = false;
    std::vector<unsigned char> posed = drawnFrame();
    ASSERT_NE(posed, rest) << "the key turns the tip";
    for (const char* header : {"", "Frames: 0\nFrame: 1\n", "Frames: 1\nFrame: 1\n"}) {
        SCOPED_TRACE(*header ? header : "no header");
        showNamedModel(dir, withHeader(header));
        ASSERT_EQ(testScene().model.animation.meshCount, 1u);
        auto still = framesHalfASecondApart();
        EXPECT_EQ(still.first, posed);
        EXPECT_EQ(still.second, posed);
        pressKey(testWindow(), ' ');
        EXPECT_TRUE(testScene().playback.playing);
    }
}

// A binary model plays at the rate its file gives; a text file, which gives none, at 24 frames a
// second.
TEST(Animation, PlaysABinaryModelAtItsFilesOwnRate) {
    TempDir dir;
    dir.write("model.ms3d", binaryFile(binaryOf({jointedSquare()}, {kWhite}, {tipJoint()}, 48)));
    showNamedModel(dir, squareModel(true));
    struct Case {
        const char* file;
        float framesPerSecond;
    } cases[] = {{"model.ms3d", 48}, {"model.txt", 24}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        showIn(dir, c.file);
        ASSERT_EQ(testScene().model.animation.meshCount, 1u);
        advanceAnimation(testScene(), 1000);
        advanceAnimation(testScene(), 1250);
        EXPECT_FLOAT_EQ(testScene().playback.frame, 1 + 0.25f * c.framesPerSecond);
    }
}
