// The animated texture's .ini read on memory and temporary files, and the frame and shift each
// time shows.
#include "../../texture/animated_texture.h"
#include "../../tools/writers/ini_writer.h"
#include "../fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Runs the reader on text held in memory, so a case needs no file on disk. The problem comes back
// after the file is closed, null for a reading that succeeded. `folder` is handed to the reader
// for the frames' paths and is empty for cases that don't look at them.
const char* readText(const std::string& text, AnimatedTexture& texture,
                     const std::string& folder = "") {
    // fmemopen takes a plain char pointer, but the mode "rb" only reads, so casting the const away
    // changes nothing in `text`.
    FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    const char* problem = readAnimatedTexture(file, folder, texture);
    fclose(file);
    return problem;
}

// A std::string can't be made from null, and comparing two char pointers would compare addresses.
// Turning null into "" lets EXPECT_EQ compare the wording.
std::string problemText(const char* problem) {
    return problem ? problem : "";
}

// Makes frames f0.png, f1.png and so on, with the other fields left at their defaults, so a case
// changes just the field it is about.
IniTexture frames(unsigned count) {
    IniTexture ini;
    for (unsigned n = 0; n < count; ++n)
        ini.frames.push_back(IniFrame{"f" + std::to_string(n) + ".png"});
    return ini;
}

// The same answer is expected of three cases: no frame keys at all, a first frame without a delay,
// and frame keys that stand in another section.
constexpr char kNoFrame[] = "No frame (Frame0000 and Delay0000)";

// `problem` is null where the reading succeeds. A list that ends early is still a success, so
// `frames` tells how far it got.
struct ReadCase {
    const char* name;
    std::string text;
    const char* problem;
    unsigned frames;
};

TEST(AnimatedTextureRead, KeysAsTheGameReadsThem) {
    IniTexture noDelay = frames(1);
    noDelay.frames[0].delay = "";
    // Three frames with the fault in the middle tell ending from skipping: a reader that skipped
    // the second frame would find 2, one that ends there finds 1.
    IniTexture secondLacksDelay = frames(3);
    secondLacksDelay.frames[1].delay = "";
    IniTexture badDelay = frames(3);
    badDelay.frames[1].delay = "0.5s";
    IniTexture negativeDelay = frames(2);
    negativeDelay.frames[1].delay = "-1";
    IniTexture noSection = frames(2);
    noSection.section = false;
    const ReadCase cases[] = {
        {"two frames", animatedTextureIni(frames(2)), nullptr, 2},
        {"no section", animatedTextureIni(noSection), "No [AnimatedTexture] section", 0},
        {"empty file", "", "No [AnimatedTexture] section", 0},
        {"damaged", std::string("\x89PNG\r\n\x1a\n\0\0[Anim", 16), "No [AnimatedTexture] section",
         0},
        {"section, no frame", "[AnimatedTexture]\nTexVelocityX=1\n", kNoFrame, 0},
        {"frame without delay", animatedTextureIni(noDelay), kNoFrame, 0},
        {"a later frame without delay ends the list", animatedTextureIni(secondLacksDelay), nullptr,
         1},
        {"a delay that is no number ends the list", animatedTextureIni(badDelay), nullptr, 1},
        {"a negative delay ends the list", animatedTextureIni(negativeDelay), nullptr, 1},
        {"numbers from 0000 without a gap",
         "[AnimatedTexture]\nFrame0000=a.png\nDelay0000=1\n"
         "Frame0002=c.png\nDelay0002=1\n",
         nullptr, 1},
        {"at most 1000 frames", animatedTextureIni(frames(1003)), nullptr, 1000},
        {"keys and section in any case, spaces about them",
         "\xEF\xBB\xBF[animatedtexture]\r\n  frame0000 = a.png \r\nDELAY0000=1\r\n", nullptr, 1},
        {"keys of another section passed by",
         "[Other]\nFrame0000=a.png\nDelay0000=1\n[AnimatedTexture]\nFrame0000=b.png\n", kNoFrame,
         0},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh texture for each case keeps the frames of one from being counted in the next.
        AnimatedTexture texture;
        EXPECT_EQ(problemText(readText(c.text, texture)), problemText(c.problem));
        EXPECT_EQ(texture.frames.size(), c.frames);
    }
}

// The values go out through the writer and come back compared exactly. 0.1111 has no exact binary
// form, so it holds only if enough digits are written and read. The leading plus of "+2" is
// accepted, and shifts that were not set come back as 0.
TEST(AnimatedTextureRead, ShiftsAndDelaysAsWritten) {
    IniTexture ini = frames(2);
    ini.frames[0].delay = "0.25";
    ini.frames[1].delay = "+2";
    ini.frames[1].translateX = 0.5f;
    ini.frames[1].translateY = -0.125f;
    ini.offsetX = 0.1111f;
    ini.velocityY = -1;
    AnimatedTexture texture;
    ASSERT_EQ(readText(animatedTextureIni(ini), texture), nullptr);
    EXPECT_EQ(texture.frames[0].delay, 0.25);
    EXPECT_EQ(texture.frames[1].delay, 2.0);
    EXPECT_EQ(texture.frames[0].translate[0], 0.0f);
    EXPECT_EQ(texture.frames[1].translate[0], 0.5f);
    EXPECT_EQ(texture.frames[1].translate[1], -0.125f);
    EXPECT_EQ(texture.offset[0], 0.1111f);
    EXPECT_EQ(texture.offset[1], 0.0f);
    EXPECT_EQ(texture.velocity[0], 0.0f);
    EXPECT_EQ(texture.velocity[1], -1.0f);
}

// Three ways to be no number: no digits at all, a value too large, and text left over after a
// number. Each gives 0 and the reading goes on, unlike a bad delay, which ends the list of frames.
TEST(AnimatedTextureRead, ShiftThatIsNoNumberIsNone) {
    AnimatedTexture texture;
    ASSERT_EQ(readText("[AnimatedTexture]\nTexVelocityX=fast\nTexOffsetY=1e999\n"
                       "Frame0000=a.png\nDelay0000=1\nTranslateX0000=0.5.5\n",
                       texture),
              nullptr);
    EXPECT_EQ(texture.velocity[0], 0.0f);
    EXPECT_EQ(texture.offset[1], 0.0f);
    EXPECT_EQ(texture.frames[0].translate[0], 0.0f);
}

TEST(AnimatedTextureRead, FramesFromTheIniFolder) {
    TempDir dir;
    mkdir(dir.file("tex").c_str(), 0755);
    IniTexture ini = frames(3);
    // A relative name keeps its backslash and gets the folder put before it; an absolute one is
    // taken as it stands.
    ini.frames[1].image = "sub\\b.png";
    ini.frames[2].image = "/abs/c.png";
    std::string path = dir.write("tex/NOTE.INI", animatedTextureIni(ini));
    // One file named three ways: as written, in another case, and with a backslash before the file
    // name.
    for (std::string named : {path, dir.file("tex/note.ini"), dir.path + "/tex\\NOTE.INI"}) {
        SCOPED_TRACE(named);
        AnimatedTexture texture;
        ASSERT_EQ(readAnimatedTexture(named.c_str(), texture), nullptr);
        ASSERT_EQ(texture.frames.size(), 3u);
        // "NOTE.INI" and "note.ini" are both 8 characters long, so cutting 8 leaves the folder
        // with its last separator, slash or backslash, as it was named.
        std::string folder = named.substr(0, named.size() - 8);
        EXPECT_EQ(texture.frames[0].path, folder + "f0.png");
        EXPECT_EQ(texture.frames[1].path, folder + "sub\\b.png");
        EXPECT_EQ(texture.frames[2].path, "/abs/c.png");
    }
    AnimatedTexture texture;
    EXPECT_EQ(problemText(readAnimatedTexture(dir.file("tex/none.ini").c_str(), texture)),
              "File not found");
    // A folder opened by name must give the same answer as a missing file.
    EXPECT_EQ(problemText(readAnimatedTexture(dir.file("tex").c_str(), texture)), "File not found");
}

// A note skin's maps scroll once across their loop of 16 s; their last line has no line end.
TEST(AnimatedTextureRead, RealNoteSkin) {
    std::string folder = std::string(BRONTAVEL_FIXTURES) + "/ms3d/sm-midi-vivid-3d/tex/";
    struct stat status;
    if (stat(folder.c_str(), &status) != 0)
        GTEST_SKIP() << "no " << folder << " in this clone: real animated textures not tested";
    for (const char* name : {"inside", "outside", "overlay"}) {
        SCOPED_TRACE(name);
        AnimatedTexture texture;
        ASSERT_EQ(readAnimatedTexture((folder + name + ".ini").c_str(), texture), nullptr);
        ASSERT_EQ(texture.frames.size(), 1u);
        EXPECT_EQ(texture.frames[0].path, folder + name + ".png");
        EXPECT_EQ(texture.frames[0].delay, 16.0);
        EXPECT_EQ(texture.velocity[0], 1.0f);
        // The velocity is counted in shifts per loop, not per second: 4 s of a 16 s loop at
        // velocity 1 gives 0.25.
        EXPECT_FLOAT_EQ(animatedStepAt(texture, 4).shift[0], 0.25f);
    }
}

TEST(AnimatedTextureName, EndsInIniInAnyCase) {
    // The dot belongs to the ending, so "ini" alone is refused while ".ini" is enough, and the
    // ending must be the last one in the name.
    const std::pair<const char*, bool> cases[] = {
        {"tex\\inside.ini", true},
        {"a.INI", true},
        {"a.Ini", true},
        {".ini", true},
        {"ini", false},
        {"a.ini.png", false},
        {"a.tga", false},
        {"", false},
    };
    for (const auto& [name, animated] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(namesAnimatedTexture(name), animated);
    }
}

// The shifts are whole sums: offset, plus velocity times the part of the loop gone by, plus the
// translate of the frame shown.
struct StepCase {
    double seconds;
    unsigned frame;
    float shiftX, shiftY;
};

// Frames of 0.5, 0 and 1.5 s (a loop of 2 s), a velocity of (1, -2), an offset of (0.25, 0)
// and a translate of 0.125 on the last frame.
TEST(AnimatedTextureStep, FrameAndShiftAtTimes) {
    AnimatedTexture texture;
    texture.frames = {{"a", 0.5, {0, 0}}, {"b", 0, {1, 1}}, {"c", 1.5, {0.125f, 0}}};
    texture.offset[0] = 0.25f;
    texture.velocity[0] = 1;
    texture.velocity[1] = -2;
    // At 0.5 s the second frame, which lasts no time, is passed over for the third. A quarter of
    // the loop is gone, so x is 0.25 + 0.25 + 0.125 = 0.625 and y is -2 * 0.25 = -0.5. Times wrap
    // both ways: -0.5 s shows what 1.5 s does, and 4000.25 s is 2000 loops and 0.25 s. The shift
    // itself isn't wrapped, as 1.125 shows.
    const StepCase cases[] = {
        {0, 0, 0.25f, 0},         {0.25, 0, 0.375f, -0.25f},
        {0.5, 2, 0.625f, -0.5f},  {1.5, 2, 1.125f, -1.5f},
        {2, 0, 0.25f, 0},         {3, 2, 0.875f, -1},
        {-0.5, 2, 1.125f, -1.5f}, {4000.25, 0, 0.375f, -0.25f},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        AnimatedStep step = animatedStepAt(texture, c.seconds);
        EXPECT_EQ(step.frame, c.frame);
        EXPECT_FLOAT_EQ(step.shift[0], c.shiftX);
        EXPECT_FLOAT_EQ(step.shift[1], c.shiftY);
    }
}

// One frame of delay 1 scrolls by its velocity a second; a loop of no time shows its first frame
// at its offset.
TEST(AnimatedTextureStep, OneFrameAndNoTime) {
    AnimatedTexture scrolling;
    scrolling.frames = {{"a", 1, {0, 0}}};
    scrolling.velocity[0] = 1;
    EXPECT_FLOAT_EQ(animatedStepAt(scrolling, 0.75).shift[0], 0.75f);
    // Both delays are 0, so there is no loop length to divide the time by. The velocity of 3 must
    // then add nothing, even at 7 s.
    AnimatedTexture still;
    still.frames = {{"a", 0, {0, 0}}, {"b", 0, {0, 0}}};
    still.offset[1] = 0.5f;
    still.velocity[0] = 3;
    AnimatedStep step = animatedStepAt(still, 7);
    EXPECT_EQ(step.frame, 0u);
    EXPECT_EQ(step.shift[0], 0.0f);
    EXPECT_EQ(step.shift[1], 0.5f);
}

} // namespace
