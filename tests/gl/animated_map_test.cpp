// Animated colour maps under a real GL context: the frame and the shift each time shows, the same
// picture as a model naming that frame with its texture coordinates shifted in the file; the
// window's clock and pause; the frames shared; and the checkerboard for a damaged .ini.
#include "../../tools/writers/ini_writer.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "gl_helpers.h"

#include <sys/stat.h>

namespace {

// Frames whose every column has a colour of its own, so that a shift of one texel shows.
std::string stripes(int seed) {
    return pictureTga(8, 8, 24, false, [seed](int x, int y) {
        return TgaPixel{(unsigned char)(30 * x + seed), (unsigned char)(200 - 20 * x + 5 * y),
                        (unsigned char)(seed * 3 + 10 * y), 255};
    });
}

// A square facing the camera, its colour map `map`, its texture coordinates shifted by (su, sv).
std::string squareModel(const std::string& map, float su = 0, float sv = 0) {
    FixtureMesh square = squareMesh(0, 0, 0, 10, 0);
    for (auto& vertex : square.vertices) {
        vertex[3] += su;
        vertex[4] += sv;
    }
    FixtureMaterial material{{1, 1, 1}, {0, 0, 0}, map};
    return modelText({square}, {material});
}

// tex/ holds a.tga and b.tga and the .ini; the model names it as a model made on Windows does.
struct AnimatedFixture {
    TempDir dir;
    explicit AnimatedFixture(const IniTexture& ini) {
        mkdir(dir.file("tex").c_str(), 0755);
        dir.write("tex/a.tga", stripes(20));
        dir.write("tex/b.tga", stripes(90));
        dir.write("tex/note.ini", animatedTextureIni(ini));
        dir.write("model.txt", squareModel("tex\\note.ini"));
    }
    // The model naming `frame` with its coordinates shifted, drawn at the start.
    std::vector<unsigned char> twin(const char* frame, float su, float sv) {
        dir.write("twin.txt", squareModel(frame, su, sv));
        showIn(dir, "twin.txt");
        return drawnFrame();
    }
    std::vector<unsigned char> at(double seconds) {
        showIn(dir, "model.txt");
        testScene().playback.mapSeconds = seconds;
        return drawnFrame();
    }
};

// Frame a for 0.5 s and b for 1.5 s (b translated by 0.5 across), the whole map offset by 0.25
// across and scrolling 1 up a loop of 2 s.
IniTexture twoFrames() {
    IniTexture ini;
    ini.frames = {IniFrame{"a.tga", "0.5"}, IniFrame{"b.tga", "1.5", 0.5f, 0}};
    ini.offsetX = 0.25f;
    ini.velocityY = 1;
    return ini;
}

} // namespace

TEST(AnimatedMap, DrawsTheFrameAndShiftOfEachTime) {
    AnimatedFixture fixture(twoFrames());
    struct Case {
        double seconds;
        const char* frame;
        float su, sv;
    } cases[] = {
        {0, "tex/a.tga", 0.25f, 0},         {0.25, "tex/a.tga", 0.25f, 0.125f},
        {1, "tex/b.tga", 0.75f, 0.5f},      {1.75, "tex/b.tga", 0.75f, 0.875f},
        {2.25, "tex/a.tga", 0.25f, 0.125f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        std::vector<unsigned char> twin = fixture.twin(c.frame, c.su, c.sv);
        EXPECT_TRUE(fixture.at(c.seconds) == twin);
    }
    EXPECT_FALSE(fixture.at(0) == fixture.at(0.25)) << "the scroll shows";
    EXPECT_FALSE(fixture.at(0.25) == fixture.at(1)) << "the frame shows";
}

// The shift is the map's own: a mesh drawn after it, with a still map, is drawn unshifted.
TEST(AnimatedMap, LeavesTheMeshesAfterItUnshifted) {
    AnimatedFixture fixture(twoFrames());
    FixtureMesh left = squareMesh(-6, 0, 0, 10, 0), right = squareMesh(6, 0, 0, 10, 1);
    FixtureMaterial animated{{1, 1, 1}, {0, 0, 0}, "tex/note.ini"};
    FixtureMaterial still{{1, 1, 1}, {0, 0, 0}, "tex/a.tga"};
    fixture.dir.write("two.txt", modelText({left, right}, {animated, still}));
    FixtureMaterial first{{1, 1, 1}, {0, 0, 0}, "tex/a.tga"};
    for (auto& vertex : left.vertices)
        vertex[3] += 0.25f;
    fixture.dir.write("twin.txt", modelText({left, right}, {first, still}));
    showIn(fixture.dir, "twin.txt");
    std::vector<unsigned char> twin = drawnFrame();
    showIn(fixture.dir, "two.txt");
    EXPECT_TRUE(drawnFrame() == twin);
}

// A mesh that moves with its joints is drawn with its map as a mesh of the list is; --frame F of
// a moving model is (F - 1) / 24 s into the maps.
TEST(AnimatedMap, MovingMeshesAndTheFrameTime) {
    AnimatedFixture fixture(twoFrames());
    auto movingSquare = [&](const char* map, float su, float sv, const char* file) {
        FixtureMesh square = squareMesh(0, 0, 0, 10, 0);
        square.joints = {0, 0, 0, 0};
        for (auto& vertex : square.vertices) {
            vertex[3] += su;
            vertex[4] += sv;
        }
        FixtureJoint held{"held", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 0, 0}}};
        fixture.dir.write(
            file, modelText({square}, {FixtureMaterial{{1, 1, 1}, {0, 0, 0}, map}}, {}, {held}));
    };
    movingSquare("tex/b.tga", 0.75f, 0.25f, "twin.txt");
    movingSquare("tex/note.ini", 0, 0, "moving.txt");
    showIn(fixture.dir, "twin.txt");
    startPose(testScene(), 13);
    std::vector<unsigned char> twin = drawnFrame();
    showIn(fixture.dir, "moving.txt");
    ASSERT_GT(testScene().model.animation.meshCount, 0u);
    startPose(testScene(), 13);
    EXPECT_EQ(testScene().playback.mapSeconds, 0.5);
    EXPECT_TRUE(drawnFrame() == twin);
}

// The clock runs the maps as it runs an animation, and the space bar pauses them.
TEST(AnimatedMap, TheWindowRunsAndPausesTheMaps) {
    AnimatedFixture fixture(twoFrames());
    std::vector<unsigned char> second = fixture.twin("tex/b.tga", 0.75f, 0.5f);
    showIn(fixture.dir, "model.txt");
    Scene& scene = testScene();
    ASSERT_TRUE(playbackRuns(scene));
    advanceAnimation(scene, 500);
    advanceAnimation(scene, 1500);
    EXPECT_EQ(scene.playback.mapSeconds, 1.0);
    EXPECT_TRUE(drawnFrame() == second);
    pressKey(testWindow(), ' ');
    advanceAnimation(scene, 2500);
    EXPECT_EQ(scene.playback.mapSeconds, 1.0);
    EXPECT_TRUE(drawnFrame() == second);
    pressKey(testWindow(), ' ');
    advanceAnimation(scene, 3000);
    advanceAnimation(scene, 3250);
    EXPECT_EQ(scene.playback.mapSeconds, 1.25);
}

// Each image is one texture for every map that names it; a later frame that is missing says so
// once and shows the checkerboard.
TEST(AnimatedMap, SharesEachFrameImage) {
    AnimatedFixture fixture(twoFrames());
    IniTexture other;
    other.frames = {IniFrame{"b.tga"}, IniFrame{"missing.tga"}, IniFrame{"a.tga"}};
    fixture.dir.write("tex/other.ini", animatedTextureIni(other));
    FixtureMaterial one{{1, 1, 1}, {0, 0, 0}, "tex/note.ini"};
    FixtureMaterial two{{1, 1, 1}, {0, 0, 0}, "tex/other.ini"};
    fixture.dir.write(
        "two.txt",
        modelText({squareMesh(-6, 0, 0, 10, 0), squareMesh(6, 0, 0, 10, 1)}, {one, two, one}));
    std::string console = showIn(fixture.dir, "two.txt");
    EXPECT_NE(console.find("File not found - tex/missing.tga\n"), std::string::npos) << console;
    EXPECT_EQ(console.find("File not found - tex/missing.tga\nFile not found"), std::string::npos);
    const AnimatedMaps& animated = testScene().model.animatedMaps;
    EXPECT_EQ(animated.maps.size(), 3u);
    ASSERT_EQ(animated.frames.size(), 3u);
    for (const auto& [path, frame] : animated.frames)
        EXPECT_TRUE(glIsTexture(frame.texture)) << path;
    EXPECT_EQ(animated.maps[0].frameTextures[0], animated.maps[1].frameTextures[2]);
    EXPECT_EQ(animated.maps[0].frameTextures[0], animated.maps[2].frameTextures[0]);
}

// A damaged .ini says what was wrong in one line naming it (tex\note.ini with the slash it is read
// as), and its meshes show the checkerboard a missing image shows.
TEST(AnimatedMap, DamagedIniDrawsTheCheckerboard) {
    AnimatedFixture fixture(twoFrames());
    std::vector<unsigned char> checkerboard = fixture.twin("tex/none.tga", 0, 0);
    IniTexture noDelay;
    noDelay.frames = {IniFrame{"a.tga", ""}};
    IniTexture missingFirst;
    missingFirst.frames = {IniFrame{"gone.tga"}, IniFrame{"a.tga"}};
    IniTexture noSection = twoFrames();
    noSection.section = false;
    struct Case {
        const char* name;
        std::string ini;
        std::string line;
    } cases[] = {
        {"no section", animatedTextureIni(noSection), "No [AnimatedTexture] section"},
        {"a frame without delay", animatedTextureIni(noDelay),
         "No frame (Frame0000 and Delay0000)"},
        {"frames missing", animatedTextureIni(missingFirst),
         "First frame not read (tex/gone.tga: File not found)"},
        {"damaged", stripes(5).substr(0, 40), "No [AnimatedTexture] section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixture.dir.write("tex/note.ini", c.ini);
        std::string console = showIn(fixture.dir, "model.txt");
        EXPECT_NE(console.find(c.line + " - tex/note.ini\n"), std::string::npos) << console;
        EXPECT_EQ(console.find("File not found - tex/gone.tga"), std::string::npos) << console;
        EXPECT_TRUE(testScene().model.animatedMaps.maps.empty());
        EXPECT_TRUE(drawnFrame() == checkerboard);
    }
    unlink(fixture.dir.file("tex/note.ini").c_str());
    EXPECT_NE(showIn(fixture.dir, "model.txt").find("File not found - tex/note.ini\n"),
              std::string::npos);
}
