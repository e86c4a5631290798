// The window's tools as the plain steps its key handler takes: a frame step is the pose --frame
// gives, a screenshot is the picture of the same view, the speed scales the clock, the wireframe
// draws edges alone, the overlay says what the model holds; and the built-in view takes none.
#include "../../tools/writers/model_text.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// The side of the test window's frame and also of the pictures it is compared with, so both must
// change together.
constexpr int kSide = 250;

// A red square whose right half the joint "tip" turns about z a quarter turn every ten frames
// over the file's 30; drawn in its own colour, no colour map.
const FixtureMaterial kRed{{1, 0, 0}, {0, 0, 0}, ""};

std::string movingSquare() {
    FixtureMesh square = squareMesh(0, 0, 0, 8, 0);
    // Two corners follow joint 0, the only one, and the two with -1 follow none, so the square is
    // stretched out of shape as the joint turns.
    square.joints = {-1, 0, 0, -1};
    FixtureJoint tip{"tip", "", {1, 0, 0}, {0, 0, 0}, {}, {}};
    // Each key is a frame followed by three angles in radians. The last quarter turn has nine
    // frames instead of ten, as the keys end at frame 30.
    tip.rotationKeys = {
        {1, 0, 0, 0}, {11, 0, 0, 1.5707963f}, {21, 0, 0, 3.1415927f}, {30, 0, 0, 4.712389f}};
    return modelText({square}, {kRed}, {}, {tip});
}

// The window on dir/model.txt as `brontavel model.txt` opens it there.
struct NamedWindow {
    // The window keeps only a pointer to these options, so they live in this object, and the
    // destructor clears the pointer before they are gone.
    Options options;
    explicit NamedWindow(const TempDir& dir, const std::string& text = movingSquare()) {
        // The file has to exist before showIn opens it.
        dir.write("model.txt", text);
        options.models = {"model.txt"};
        options.foundThrough = {""};
        showIn(dir, "model.txt");
        testWindow().options = &options;
    }
    ~NamedWindow() { testWindow().options = nullptr; }
};

// The returned actions are dropped, so a key whose work is left to the toolkit, such as s, does
// nothing through here.
void pressKeys(const std::string& keys) {
    for (char key : keys)
        pressKey(testWindow(), static_cast<unsigned char>(key));
}

// The frame drawn now, top row first and RGBA, as a picture holds it.
Picture windowPicture() {
    renderFrame(testScene());
    glFinish();
    std::vector<unsigned char> rows(size_t(kSide) * kSide * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    Picture picture{kSide, kSide, std::vector<unsigned char>(rows.size())};
    // GL delivers the bottom row first, so the picture's row 0 is copied from row 249 and its row
    // 249 from row 0.
    for (int y = 0; y < kSide; ++y)
        std::copy_n(&rows[size_t(kSide - 1 - y) * kSide * 4], kSide * 4,
                    &picture.rgba[size_t(y) * kSide * 4]);
    return picture;
}

// The steps work in the working folder, as the window does.
struct InFolder {
    char previous[4096];
    explicit InFolder(const TempDir& dir) {
        // If the folder cannot be read, the empty path makes the chdir in the destructor fail, so
        // the loss is reported there instead of passing unseen.
        if (!getcwd(previous, sizeof previous)) previous[0] = '\0';
        EXPECT_EQ(chdir(dir.path.c_str()), 0);
    }
    ~InFolder() { EXPECT_EQ(chdir(previous), 0); }
};

} // namespace

TEST(WindowTools, AFrameStepPausesAtTheFrameAsFrameShowsIt) {
    TempDir dir;
    // A step goes to the nearest whole frame in its direction: from 3.4, forward gives 4 and back
    // gives 3. At the ends it wraps, from 30 to 1 and from 1 to 30.
    const struct {
        float from; // the frame playing when the keys are pressed
        const char* keys;
        int frame;
    } cases[] = {{1, ".", 2},    {1, "..", 3}, {1, ",", 30},     {1, ".,", 1},  {3.4f, ".", 4},
                 {3.4f, ",", 3}, {30, ".", 1}, {29.5f, ".", 30}, {1, "...,", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + " from frame " + std::to_string(c.from));
        // A new window per case, so the pause and frame of the previous one do not carry over.
        NamedWindow window(dir);
        testScene().playback.frame = c.from;
        pressKeys(c.keys);
        EXPECT_FALSE(testScene().playback.playing);
        EXPECT_EQ(testScene().playback.frame, float(c.frame));
        Picture stepped = windowPicture();
        Picture frame = pictureOf(dir, "--frame " + std::to_string(c.frame) + " model.txt");
        EXPECT_TRUE(stepped.rgba == frame.rgba) << "not the picture of --frame " << c.frame;
    }
}

TEST(WindowTools, AScreenshotIsThePictureOfTheSameViewUnderAFreshName) {
    TempDir dir;
    NamedWindow window(dir);
    startView(testScene(), StartView{.yawDeg = 30, .pitchDeg = 20, .frame = 5});
    Picture picture = pictureOf(dir, "--yaw 30 --pitch 20 --frame 5 model.txt");
    // Takes the third number in advance, so the third shot has to move on to model-4.png and leave
    // this file as it is.
    dir.write("model-3.png", "someone else's");
    std::vector<std::string> written;
    std::string console;
    {
        // Screenshots get relative names, so the working folder decides where they land. The inner
        // block ends the stay there before the results are checked.
        InFolder in(dir);
        for (int shot = 0; shot < 3; ++shot) {
            Report report;
            written.push_back(takeScreenshot(testWindow(), kSide, kSide, report));
            console += reportText(report);
        }
    }
    EXPECT_EQ(written, (std::vector<std::string>{"model-1.png", "model-2.png", "model-4.png"}));
    EXPECT_EQ(console, "Screenshot written: model-1.png\nScreenshot written: model-2.png\n"
                       "Screenshot written: model-4.png\n");
    EXPECT_EQ(readFile(dir.file("model-3.png")), "someone else's") << "written over";
    // The files are compared byte for byte with the picture.png that pictureOf left in the folder,
    // so the encoding must agree as well as the pixels.
    for (const std::string& name : written)
        EXPECT_EQ(readFile(dir.file(name)), readFile(dir.file("picture.png"))) << name;
    EXPECT_EQ(picture.width, kSide);
}

TEST(WindowTools, TheSpeedDoublesAndHalvesFromAnEighthToEightTimesAndIsTitled) {
    TempDir dir;
    // Three doublings reach 8 and three halvings 1/8, and further presses stay there. Normal speed
    // adds nothing to the title.
    const struct {
        const char* keys;
        double speed;
        const char* title;
    } cases[] = {{"", 1, "Brontavel - model.txt"},
                 {"]", 2, "Brontavel - model.txt at 2x speed"},
                 {"]]]", 8, "Brontavel - model.txt at 8x speed"},
                 {"]]]]]", 8, "Brontavel - model.txt at 8x speed"},
                 {"[", 0.5, "Brontavel - model.txt at 1/2 speed"},
                 {"[[[[[", 0.125, "Brontavel - model.txt at 1/8 speed"},
                 {"[[]]", 1, "Brontavel - model.txt"},
                 {"]]][", 4, "Brontavel - model.txt at 4x speed"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        NamedWindow window(dir);
        pressKeys(c.keys);
        EXPECT_EQ(testScene().playback.speed, c.speed);
        EXPECT_EQ(shownTitle(testWindow()), c.title);
        // An eighth of a second at 24 frames a second, times the speed.
        advanceAnimation(testScene(), 1000);
        // The first call only gives the clock its starting point. The 125 ms after it are worth 3
        // frames at normal speed, so frame 4, and 24 frames at 8x, so frame 25, still short of the
        // wrap at 30.
        advanceAnimation(testScene(), 1125);
        EXPECT_FLOAT_EQ(testScene().playback.frame, float(1 + 0.125 * 24 * c.speed));
        // The clock of the maps is scaled like the frames: one whole second at 8x.
        EXPECT_DOUBLE_EQ(testScene().playback.mapSeconds, 0.125 * c.speed);
    }
}

TEST(WindowTools, TheWireframeDrawsTheEdgesAloneInTheMeshsColourAndGoesAgain) {
    TempDir dir;
    NamedWindow window(dir);
    // Playback is stopped so that the frames drawn below differ by the wireframe alone.
    testScene().playback.playing = false;
    // Counts pixels without green or blue in tightly packed RGB: with exact set only full red,
    // otherwise any shade of it, which takes in the lit surface too.
    auto redPixels = [](const std::vector<unsigned char>& rgb, bool exact) {
        size_t count = 0;
        for (size_t i = 0; i < rgb.size(); i += 3)
            count += exact ? rgb[i] == 255 && rgb[i + 1] == 0 && rgb[i + 2] == 0
                           : rgb[i] > 0 && rgb[i + 1] == 0 && rgb[i + 2] == 0;
        return count;
    };
    std::vector<unsigned char> filled = drawnFrame();
    pressKeys("l");
    std::vector<unsigned char> edges = drawnFrame();
    pressKeys("l");
    EXPECT_EQ(drawnFrame(), filled) << "l again draws the triangles filled, as before";
    size_t lit = redPixels(filled, false);
    EXPECT_GT(lit, size_t(kSide * kSide / 10)) << "the square is drawn";
    // Equal counts mean that no darker red occurs, so neither lighting nor smoothing touched the
    // edges.
    EXPECT_EQ(redPixels(edges, true), redPixels(edges, false)) << "every edge unlit, pure red";
    EXPECT_GT(redPixels(edges, true), size_t(4 * 100)) << "the edges are drawn";
    EXPECT_LT(redPixels(edges, true), lit / 10) << "the triangles are not filled";
}

TEST(WindowTools, TheOverlaySaysWhatTheModelHoldsAndWhereItsAnimationIs) {
    TempDir dir;
    FixtureJoint root{"root", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 0, 1}}};
    FixtureJoint child{"child", "root", {4, 0, 0}, {0, 0, 0}, {}, {}};
    // The cases cover singular and plural counts, a model without animation, where the step key
    // leaves "still" standing, and joints without any mesh, which play and pause all the same.
    const struct {
        std::string model;
        const char* keys;
        std::vector<std::string> lines;
    } cases[] = {
        {movingSquare(), "", {"model.txt", "1 mesh, 2 triangles, 1 joint", "frame 1.0 of 30"}},
        {movingSquare(),
         "..",
         {"model.txt", "1 mesh, 2 triangles, 1 joint", "frame 3.0 of 30, paused"}},
        {modelText({squareMesh(0, 0, 0, 8, 0), squareMesh(9, 0, 0, 8, 0)}, {kRed}),
         ".",
         {"model.txt", "2 meshes, 4 triangles, 0 joints", "still"}},
        {modelText({}, {}, {}, {root, child}),
         ".",
         {"model.txt", "0 meshes, 0 triangles, 2 joints", "frame 2.0 of 30, paused"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines[1] + " " + c.keys);
        NamedWindow window(dir, c.model);
        EXPECT_FALSE(testWindow().overlay);
        // The overlay is switched on first, so its lines must follow the steps taken while it
        // shows.
        pressKeys(std::string("i") + c.keys);
        EXPECT_TRUE(testWindow().overlay);
        EXPECT_EQ(overlayLines(testWindow()), c.lines);
        pressKeys("i");
        EXPECT_FALSE(testWindow().overlay);
    }
}

// Every key outside the built-in view's own (Escape, 1, f, w, space) changes nothing of it, pixel
// for pixel and in its state, and writes no file; the same keys work in a model's window.
TEST(WindowTools, TheBuiltInViewTakesNoKeyBesideItsOwn) {
    TempDir dir;
    // A model file lies ready under the built-in view's own name, so a key that wrongly treated
    // the view as a model would find one.
    dir.write("enterprise.txt", movingSquare());
    showIn(dir, nullptr);
    // Names no model. The window points at this local, so the pointer is cleared further down
    // before a named window takes its place.
    Options none;
    testWindow().options = &none;
    std::vector<unsigned char> before = drawnFrame();
    {
        InFolder in(dir);
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never end
        // the loop.
        for (int key = 0; key < 256; ++key) {
            if (key == 27 || key == '1' || key == 'f' || key == 'w' || key == ' ') continue;
            EXPECT_EQ(pressKey(testWindow(), static_cast<unsigned char>(key)), KeyAction::none)
                << key;
        }
    }
    const Window& after = testWindow();
    EXPECT_EQ(drawnFrame(), before);
    EXPECT_TRUE(after.texturing);
    EXPECT_FALSE(after.overlay);
    EXPECT_FALSE(after.scene.wireframe);
    EXPECT_EQ(after.scene.playback.speed, 1);
    EXPECT_EQ(after.scene.playback.frame, 1);
    EXPECT_TRUE(after.scene.playback.playing);
    EXPECT_EQ(shownTitle(after), "Brontavel");
    testWindow().options = nullptr;
    NamedWindow named(dir);
    // The same keys now return their actions, which shows that the silence above came from the
    // view and not from dead keys.
    EXPECT_EQ(pressKey(testWindow(), 's'), KeyAction::screenshot);
    EXPECT_EQ(pressKey(testWindow(), ']'), KeyAction::retitle);
    pressKeys(".l");
    EXPECT_NE(drawnFrame(), before);
    // Relies on readFile giving an empty string for a file that does not exist. The keys were
    // pressed inside this folder, so a screenshot would have landed here.
    EXPECT_EQ(readFile(dir.file("enterprise-1.png")), "") << "the built-in view took a screenshot";
}
