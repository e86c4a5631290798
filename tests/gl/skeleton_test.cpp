// An animation bank, joints with keys and no triangles, drawn as its skeleton: each joint where
// its keys put it at the frame drawn, projected here by hand, in the picture the viewer writes.
#include "../../tools/writers/model_text.h"
#include "gl_helpers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kSide = 250;
constexpr double kPi = 3.14159265358979323846;

// A root at the origin, and a joint 4 units out along x that the root turns about z a quarter
// turn a frame, once round over frames 1 to 5: over the whole frames the joint stands at the four
// ends of a square's diagonals, so the framing is centred at the origin with a radius of 4.
std::string circlingBank() {
    const float quarter = float(kPi / 2);
    FixtureJoint root{"root", "", {0, 0, 0}, {0, 0, 0}, {}, {}};
    root.rotationKeys = {{1, 0, 0, 0},
                         {2, 0, 0, quarter},
                         {3, 0, 0, 2 * quarter},
                         {4, 0, 0, 3 * quarter},
                         {5, 0, 0, 4 * quarter}};
    FixtureJoint tip{"tip", "root", {4, 0, 0}, {0, 0, 0}, {}, {}};
    TextLayout layout;
    layout.header = textHeader(5);
    return modelText({}, {}, layout, {root, tip});
}

// A point of the model's plane z = 0 as the framed view shows it, in the picture's pixels (top row
// first): the framing puts the extent's sphere of radius 4 at the camera distance, filling 0.9 of
// the widest sphere the 45-degree view holds there.
struct Spot {
    int x, y;
};
Spot projected(double x, double y) {
    double half = std::tan(22.5 * kPi / 180);
    double scale = 4 / (0.9 * 25.5 * std::sin(22.5 * kPi / 180));
    double distance = 25.5 * scale;
    double across = (x / distance / half + 1) / 2 * kSide,
           up = (y / distance / half + 1) / 2 * kSide;
    return Spot{int(std::floor(across)), kSide - 1 - int(std::floor(up))};
}

const unsigned char* pixel(const Picture& picture, Spot spot) {
    return &picture.rgba[(size_t(spot.y) * picture.width + spot.x) * 4];
}

bool amber(const Picture& picture, Spot spot) {
    const unsigned char* p = pixel(picture, spot);
    return p[0] > 230 && p[1] > 160 && p[1] < 220 && p[2] < 60 && p[3] == 255;
}

bool dark(const Picture& picture, Spot spot) {
    const unsigned char* p = pixel(picture, spot);
    return p[0] < 40 && p[1] < 40 && p[2] < 40 && p[3] == 255;
}

} // namespace

TEST(Skeleton, ABanksPictureShowsEachJointWhereItsKeysPutIt) {
    TempDir dir;
    dir.write("bank.txt", circlingBank());
    const struct {
        const char* frame;
        double angle; // the root's turn at that frame
    } cases[] = {{"1", 0}, {"1.5", kPi / 4}, {"2", kPi / 2}, {"3.25", 9 * kPi / 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("frame ") + c.frame);
        Picture picture = pictureOf(dir, std::string("--frame ") + c.frame + " bank.txt");
        ASSERT_EQ(picture.width, kSide);
        double tipX = 4 * std::cos(c.angle), tipY = 4 * std::sin(c.angle);
        Spot root = projected(0, 0), tip = projected(tipX, tipY);
        EXPECT_TRUE(amber(picture, root)) << "the root's dot";
        EXPECT_TRUE(amber(picture, tip)) << "the tip's dot at " << tip.x << ", " << tip.y;
        EXPECT_TRUE(amber(picture, projected(tipX / 2, tipY / 2))) << "the bone between them";
        Spot rim{tip.x, tip.y - 5};
        EXPECT_TRUE(dark(picture, rim) || dark(picture, Spot{rim.x, rim.y + 1}))
            << "the dot's dark rim";
        Spot away = projected(-tipX, -tipY);
        EXPECT_EQ(pixel(picture, away)[3], 0) << "nothing where the tip is not";
    }
}

// Unlit and untextured: the window's texturing key and its light change nothing of it.
TEST(Skeleton, IsDrawnUnlitInTheWindowWhateverTheTexturing) {
    TempDir dir;
    dir.write("bank.txt", circlingBank());
    showIn(dir, "bank.txt");
    startPose(testScene(), 2);
    std::vector<unsigned char> textured = drawnFrame();
    pressKey(testWindow(), '1');
    std::vector<unsigned char> untextured = drawnFrame();
    pressKey(testWindow(), '1');
    EXPECT_EQ(textured, untextured);
    Spot tip = projected(0, 4);
    Pixel seen = framePixel(tip.x, kSide - 1 - tip.y);
    EXPECT_GT(seen.r, 230) << seen;
    EXPECT_LT(seen.b, 60) << seen;
}

// --fit fits the view to the joints as posed: at frame 2 the root and the tip stand one above
// the other on the vertical axis, each 3 % of the side from the picture's edge.
TEST(Skeleton, IsFittedOnItsPosedJoints) {
    TempDir dir;
    dir.write("bank.txt", circlingBank());
    Picture picture = pictureOf(dir, "--fit --frame 2 bank.txt");
    ASSERT_EQ(picture.width, kSide);
    int margin = int(0.03 * kSide);
    EXPECT_TRUE(amber(picture, Spot{kSide / 2, margin})) << "the tip";
    EXPECT_TRUE(amber(picture, Spot{kSide / 2, kSide - 1 - margin})) << "the root";
    EXPECT_TRUE(amber(picture, Spot{kSide / 2, kSide / 2})) << "the bone between them";
    EXPECT_EQ(pixel(picture, Spot{kSide / 4, kSide / 2})[3], 0) << "nothing beside it";
}
