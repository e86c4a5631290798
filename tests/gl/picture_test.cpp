// The picture made without a display is the window's first frame: the built viewer is run with
// --output and DISPLAY unset, and its PNG compared with the frame the window's start-up draws.
#include "../../window/window.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kSide = 250;

// The window's first frame, top row first: the viewer's start-up in dir, in the view the command
// line asks for, then one frame.
Picture windowFrame(const TempDir& dir, const char* model, const StartView& start) {
    showIn(dir, model);
    startView(testScene(), start);
    renderFrame(testScene());
    glFinish();
    Picture frame{kSide, kSide, std::vector<unsigned char>(kSide * kSide * 4)};
    std::vector<unsigned char> rows(frame.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    for (int y = 0; y < kSide; ++y)
        std::copy_n(&rows[size_t(kSide - 1 - y) * kSide * 4], kSide * 4,
                    &frame.rgba[size_t(y) * kSide * 4]);
    return frame;
}

unsigned char alphaAt(const Picture& picture, int x, int y) {
    return picture.rgba[(size_t(y) * picture.width + x) * 4 + 3];
}

} // namespace

TEST(Picture, HasTheRgbOfTheWindowsFirstFrameAndAlphaWhereTheModelIs) {
    TempDir dir;
    for (const char* file : {"enterprise.txt", "hull.tga", "nacelle.tga"})
        dir.write(file, readFile(std::string(BRONTAVEL_SOURCE "/assets/") + file));
    StartView turned{.yawDeg = 30, .pitchDeg = 20};
    struct Case {
        const char* name;
        const char* model;
        std::string arguments;
        StartView start;
    } cases[] = {
        {"the built-in view", nullptr, "", {}},
        {"framed", "enterprise.txt", "enterprise.txt", {}},
        {"the built-in view, turned", nullptr, "--yaw 30 --pitch 20", turned},
        {"framed and turned", "enterprise.txt", "--yaw=30 --pitch=20 enterprise.txt", turned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture window = windowFrame(dir, c.model, c.start);
        Picture picture = pictureOf(dir, c.arguments);
        ASSERT_EQ(picture.width, kSide);
        ASSERT_EQ(picture.height, kSide);
        ASSERT_EQ(picture.rgba.size(), window.rgba.size());
        size_t differing = 0, drawn = 0;
        for (size_t i = 0; i < picture.rgba.size(); i += 4) {
            bool sameRgb = std::equal(&picture.rgba[i], &picture.rgba[i + 3], &window.rgba[i]);
            differing += !sameRgb;
            bool black = picture.rgba[i] + picture.rgba[i + 1] + picture.rgba[i + 2] == 0;
            if (!black) {
                EXPECT_EQ(picture.rgba[i + 3], 255) << "a drawn pixel is opaque";
            }
            drawn += picture.rgba[i + 3] == 255;
        }
        EXPECT_EQ(differing, 0u) << "pixels whose RGB is not the window's";
        EXPECT_GT(drawn, size_t(kSide * kSide / 20)) << "the model is drawn";
        for (int corner : {0, kSide - 1})
            EXPECT_EQ(alphaAt(picture, corner, corner), 0) << "nothing is drawn at the corners";
    }
}
