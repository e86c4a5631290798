// Clips as a user makes them: the built viewer run without a display, its animated WebP read back
// with libwebp's own decoder and held against the pictures the same command line makes of each
// frame or view.
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/model_text.h"
#include "../../tools/writers/tga_writer.h"
#include "gl_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <vector>
#include <webp/demux.h>

namespace {

constexpr int kSide = 250;

// Each frame as the decoder composes it, with the time it ends at.
struct Clip {
    int width = 0, height = 0;
    unsigned loops = 1;
    std::vector<Picture> frames;
    std::vector<int> endsMs;
};

int exitStatus(const std::string& command) {
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The viewer in dir, as a user runs it there without a display; its console in dir/console.txt.
int runViewer(const TempDir& dir, const std::string& arguments) {
    return exitStatus("cd '" + dir.path + "' && env -u DISPLAY '" BRONTAVEL_BINARY "' " +
                      arguments + " >console.txt 2>&1");
}

void makeModel(const TempDir& dir, const std::string& kind) {
    ASSERT_EQ(exitStatus("'" BRONTAVEL_MAKE_MODEL "' " + kind + " '" + dir.path + "' >/dev/null"),
              0);
}

void copySample(const TempDir& dir) {
    for (const char* file : {"enterprise.txt", "hull.tga", "nacelle.tga"})
        dir.write(file, readFile(std::string(BRONTAVEL_SOURCE "/assets/") + file));
}

Clip readClip(const std::string& path) {
    std::string bytes = readFile(path);
    WebPData data{reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_RGBA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    Clip clip;
    EXPECT_TRUE(decoder) << "no animated WebP " << path;
    if (!decoder) return clip;
    WebPAnimInfo info;
    WebPAnimDecoderGetInfo(decoder, &info);
    clip.width = int(info.canvas_width);
    clip.height = int(info.canvas_height);
    clip.loops = info.loop_count;
    uint8_t* canvas = nullptr;
    int endMs = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder) &&
           WebPAnimDecoderGetNext(decoder, &canvas, &endMs)) {
        Picture frame{
            clip.width, clip.height, {canvas, canvas + size_t(clip.width) * clip.height * 4}};
        clip.frames.push_back(frame);
        clip.endsMs.push_back(endMs);
    }
    WebPAnimDecoderDelete(decoder);
    return clip;
}

// The frame shown at ms; the encoder may fold a picture just like the one before into it.
const Picture& shownAt(const Clip& clip, int ms) {
    size_t i = 0;
    while (i + 1 < clip.frames.size() && clip.endsMs[i] <= ms)
        ++i;
    return clip.frames[i];
}

// A picture's start at `rate` pictures a second, in whole milliseconds.
int startMs(unsigned index, double rate) {
    return int(std::lround(index * 1000.0 / rate));
}

// Every picture lasts 1/rate s to the millisecond, and the clip as long as its pictures. The
// encoder folds a picture just like the one before into that one, which then lasts for both.
void expectTimes(const Clip& clip, unsigned pictures, double rate) {
    ASSERT_FALSE(clip.frames.empty());
    ASSERT_LE(clip.frames.size(), pictures);
    unsigned picture = 1;
    for (size_t i = 0; i < clip.frames.size(); ++i) {
        while (picture < pictures && startMs(picture, rate) < clip.endsMs[i])
            ++picture;
        EXPECT_EQ(clip.endsMs[i], startMs(picture, rate)) << "frame " << i;
    }
    EXPECT_EQ(clip.endsMs.back(), startMs(pictures, rate));
}

size_t differingPixels(const Picture& a, const Picture& b) {
    if (a.rgba.size() != b.rgba.size()) return ~size_t(0);
    size_t differing = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        differing += !std::equal(&a.rgba[i], &a.rgba[i + 4], &b.rgba[i]);
    return differing;
}

// The mean difference of red, green and blue where the model is drawn in b.
double meanDifference(const Picture& a, const Picture& b) {
    double total = 0;
    size_t count = 0;
    for (size_t i = 0; i < b.rgba.size(); i += 4) {
        if (b.rgba[i + 3] == 0) continue;
        for (int c = 0; c < 3; ++c)
            total += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
        count += 3;
    }
    return total / double(count);
}

Clip clipOf(const TempDir& dir, const std::string& arguments) {
    EXPECT_EQ(runViewer(dir, "-o clip.webp " + arguments), 0) << readFile(dir.file("console.txt"));
    return readClip(dir.file("clip.webp"));
}

// Whether any pixel of the outermost rows and columns is drawn.
bool drawnOnBorder(const Picture& frame) {
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            bool border = x == 0 || y == 0 || x == frame.width - 1 || y == frame.height - 1;
            if (border && frame.rgba[(size_t(y) * frame.width + x) * 4 + 3] != 0) return true;
        }
    return false;
}

// The pixels drawn: alpha above 0.
size_t drawnPixels(const Picture& frame) {
    size_t drawn = 0;
    for (size_t i = 3; i < frame.rgba.size(); i += 4)
        drawn += frame.rgba[i] != 0;
    return drawn;
}

} // namespace

// A still model, the built-in sample and a moving model held at --frame make one whole turn:
// 72 pictures at 24 a second, looping forever, picture i exactly the picture of --yaw 5i (from
// the --yaw asked for), in the --pitch asked for.
TEST(Clip, TurnsWhatDoesNotPlayInSeventyTwoPicturesEachThePictureOfItsYaw) {
    struct Case {
        const char* name;
        const char* kind; // make_model's, or null for the sample
        std::string arguments;
        float yaw;
        bool looksAlike; // every fifth degree of the turn: the encoder folds such pictures
    } cases[] = {
        {"the built-in sample", nullptr, "", 0, false},
        {"the sample named, turned and tilted", nullptr, "--pitch 20 enterprise.txt", 30, false},
        {"a still model that looks alike as it turns", "pillar", "enterprise.txt", 0, true},
        {"a moving model held at --frame", "bar", "--frame 6 bar.txt", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.kind ? makeModel(dir, c.kind) : copySample(dir);
        std::string yawAskedFor = c.yaw != 0 ? "--yaw=" + std::to_string(c.yaw) + " " : "";
        Clip clip = clipOf(dir, "--lossless " + yawAskedFor + c.arguments);
        EXPECT_EQ(clip.width, kSide);
        EXPECT_EQ(clip.height, kSide);
        EXPECT_EQ(clip.loops, 0u) << "loops forever";
        expectTimes(clip, 72, 24);
        if (!c.looksAlike) {
            EXPECT_EQ(clip.frames.size(), 72u);
        }
        for (unsigned i : {1u, 19u, 71u}) {
            SCOPED_TRACE("picture " + std::to_string(i));
            std::string yaw = std::to_string(c.yaw + 5.0f * float(i));
            Picture picture = pictureOf(dir, c.arguments + " --yaw " + yaw);
            EXPECT_EQ(differingPixels(shownAt(clip, startMs(i, 24)), picture), 0u);
        }
    }
}

// Lossy by default: the same pictures within a little, in far fewer bytes; --size is the clip's.
TEST(Clip, IsLossyByDefaultAndTakesTheSize) {
    TempDir dir;
    copySample(dir);
    Clip lossless = clipOf(dir, "--lossless");
    size_t exactBytes = readFile(dir.file("clip.webp")).size();
    Clip lossy = clipOf(dir, "");
    size_t lossyBytes = readFile(dir.file("clip.webp")).size();
    expectTimes(lossy, 72, 24);
    EXPECT_LT(lossyBytes, exactBytes / 2);
    EXPECT_LE(lossyBytes, 400u * 1000) << "a turn at 250 x 250 weighs 400 kB at most";
    for (unsigned i : {0u, 36u}) {
        EXPECT_GT(differingPixels(lossy.frames[i], lossless.frames[i]), 0u);
        EXPECT_LT(meanDifference(lossy.frames[i], lossless.frames[i]), 5.0) << "picture " << i;
        EXPECT_EQ(drawnPixels(lossy.frames[i]), drawnPixels(lossless.frames[i]))
            << "alpha is kept where the model is drawn";
    }
    Clip small = clipOf(dir, "--size 64");
    EXPECT_EQ(small.width, 64);
    EXPECT_EQ(small.height, 64);
}

// An animated model plays frames 1 to its last, one picture a frame for 1/rate s, each exactly
// the picture of --frame N and the numbered picture N; --frames A:B plays part of it.
TEST(Clip, PlaysAnAnimationOnePictureAFrameEachThePictureOfThatFrame) {
    TempDir dir;
    makeModel(dir, "bar");
    Clip clip = clipOf(dir, "--lossless bar.txt");
    EXPECT_EQ(clip.loops, 0u);
    expectTimes(clip, 21, 24);
    ASSERT_EQ(runViewer(dir, "-o 'bar-###.png' bar.txt"), 0) << readFile(dir.file("console.txt"));
    for (unsigned frame = 1; frame <= 21; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        char name[32];
        snprintf(name, sizeof name, "bar-%03u.png", frame);
        EXPECT_EQ(differingPixels(clip.frames[frame - 1], readPicture(dir.file(name))), 0u);
    }
    EXPECT_FALSE(std::ifstream(dir.file("bar-022.png")).good());
    for (unsigned frame : {1u, 6u, 21u})
        EXPECT_EQ(differingPixels(clip.frames[frame - 1],
                                  pictureOf(dir, "--frame " + std::to_string(frame) + " bar.txt")),
                  0u)
            << "frame " << frame;
    Clip part = clipOf(dir, "--lossless --frames 5:9 bar.txt");
    expectTimes(part, 5, 24);
    for (unsigned i = 0; i < 5; ++i)
        EXPECT_EQ(differingPixels(part.frames[i], clip.frames[4 + i]), 0u) << "frame " << 5 + i;
}

// A binary model plays at its file's own rate; numbered pictures of part of it are numbered by
// the model's frames, padded to the run of '#'.
TEST(Clip, PlaysABinaryModelAtItsOwnRate) {
    TempDir dir;
    FixtureMesh square = squareMesh(0, 0, 0, 8, 0);
    square.joints = {-1, 0, 0, -1};
    FixtureJoint tip{"tip", "", {1, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 0, 3.1415927f}}};
    FixtureMaterial white{{1, 1, 1}, {0.2f, 0.2f, 0.2f}, "map.tga"};
    dir.write("model.ms3d", binaryFile(binaryOf({square}, {white}, {tip}, 48)));
    dir.write("map.tga", solidTga(4, 4, 200, 120, 40));
    expectTimes(clipOf(dir, "model.ms3d"), 30, 48);
    ASSERT_EQ(runViewer(dir, "-o 'part-#.png' --frames 9:12 model.ms3d"), 0);
    for (const char* name : {"part-9.png", "part-10.png", "part-11.png", "part-12.png"})
        EXPECT_TRUE(std::ifstream(dir.file(name)).good()) << name;
    EXPECT_FALSE(std::ifstream(dir.file("part-8.png")).good());
    EXPECT_FALSE(std::ifstream(dir.file("part-13.png")).good());
}

// --fps plays the frames at its rate in place of the file's own: as many pictures, each lasting
// 1/rate s.
TEST(Clip, PlaysAtTheRateFpsGives) {
    TempDir dir;
    makeModel(dir, "bar");
    FixtureMesh square = squareMesh(0, 0, 0, 8, 0);
    square.joints = {-1, 0, 0, -1};
    FixtureJoint tip{"tip", "", {1, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {30, 0, 0, 3.1415927f}}};
    dir.write("model.ms3d", binaryFile(binaryOf({square}, {FixtureMaterial{}}, {tip}, 1)));
    const struct {
        const char* arguments;
        unsigned pictures;
        double rate;
    } cases[] = {
        {"--fps 12 bar.txt", 21, 12},
        {"--fps 60 bar.txt", 21, 60},
        {"--fps 1000 bar.txt", 21, 1000},
        {"--fps 2.5 --frames 3:6 bar.txt", 4, 2.5},
        {"model.ms3d", 30, 1},
        {"--fps=24 model.ms3d", 30, 24},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        expectTimes(clipOf(dir, c.arguments), c.pictures, c.rate);
    }
}

// A model that travels far as it plays is framed over its whole animation: no frame draws on the
// picture's border, and it is not drawn tiny either.
TEST(Clip, KeepsAModelThatTravelsInsideThePictureInEveryFrame) {
    TempDir dir;
    makeModel(dir, "bob");
    for (const char* view : {"", "--pitch 60", "--yaw 90 --pitch -45"}) {
        SCOPED_TRACE(*view ? view : "the start view");
        Clip clip = clipOf(dir, std::string(view) + " bob.txt");
        ASSERT_EQ(clip.frames.size(), 30u);
        for (size_t i = 0; i < clip.frames.size(); ++i) {
            EXPECT_FALSE(drawnOnBorder(clip.frames[i])) << "frame " << i + 1;
            EXPECT_GT(drawnPixels(clip.frames[i]), size_t(kSide * kSide / 50)) << "frame " << i + 1;
        }
    }
}

namespace {

// The drawn pixels' extent across and up, in pixels; 0 by 0 when nothing is drawn.
struct Extent {
    int left = 0, right = -1, bottom = 0, top = -1;
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
};

Extent drawnExtent(const Picture& frame) {
    Extent e{frame.width, -1, frame.height, -1};
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (frame.rgba[(size_t(y) * frame.width + x) * 4 + 3] != 0)
                e = {std::min(e.left, x), std::max(e.right, x), std::min(e.bottom, y),
                     std::max(e.top, y)};
    return e;
}

} // namespace

// With --fit a clip is fitted once to all its pictures: no frame draws on the border, and the
// picture's side less 3 % at each edge is reached on the tight axis, within a pixel, by one frame
// where one pose or one view holds both ends of the model, or else by all the frames together.
// Each model of --clip is fitted on its own, as a clip of its own is.
TEST(Clip, FittedIsFramedOnceToFillEveryPictureWithoutLeavingIt) {
    struct Case {
        const char* name;
        const char* kind;
        std::string arguments;
        bool oneFrameSpans;
    } cases[] = {
        {"a bar that turns as it plays", "bar", "bar.txt", true},
        {"the bar playing, seen from above", "bar", "--yaw 30 --pitch 20 bar.txt", true},
        {"part of its animation", "bar", "--frames 3:9 bar.txt", true},
        {"a pillar that rises as it plays", "bob", "bob.txt", false},
        {"a still pillar turning", "pillar", "enterprise.txt", true},
        {"a still pillar turning, seen from above", "pillar", "--pitch 30 enterprise.txt", true},
        {"the bar held at a pose, turning", "bar", "--frame 6 --pitch 20 bar.txt", false},
    };
    const double span = kSide * (1 - 2 * 0.03);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        makeModel(dir, c.kind);
        Clip clip = clipOf(dir, "--lossless --fit " + c.arguments);
        ASSERT_FALSE(clip.frames.empty());
        Extent all{kSide, -1, kSide, -1};
        int widest = 0, tallest = 0;
        for (size_t i = 0; i < clip.frames.size(); ++i) {
            EXPECT_FALSE(drawnOnBorder(clip.frames[i])) << "frame " << i + 1;
            Extent e = drawnExtent(clip.frames[i]);
            all = {std::min(all.left, e.left), std::max(all.right, e.right),
                   std::min(all.bottom, e.bottom), std::max(all.top, e.top)};
            widest = std::max(widest, e.width());
            tallest = std::max(tallest, e.height());
        }
        bool across = all.width() >= all.height();
        EXPECT_NEAR(across ? all.width() : all.height(), span, 1);
        if (c.oneFrameSpans) {
            EXPECT_NEAR(across ? widest : tallest, span, 1);
        }
    }
    TempDir dir;
    makeModel(dir, "bar");
    makeModel(dir, "bob");
    ASSERT_EQ(exitStatus("mkdir '" + dir.file("clips") + "'"), 0);
    ASSERT_EQ(runViewer(dir, "-o clips/ --clip --lossless --fit bar.txt bob.txt"), 0);
    for (const char* model : {"bar", "bob"}) {
        clipOf(dir, std::string("--lossless --fit ") + model + ".txt");
        EXPECT_EQ(readFile(dir.file(std::string("clips/") + model + ".webp")),
                  readFile(dir.file("clip.webp")))
            << model;
    }
}
