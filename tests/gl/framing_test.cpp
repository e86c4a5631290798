// A model named on the command line is framed: its centre moved to the origin and the view's
// lengths scaled, so that it stays whole in the window whichever way it turns.
#include "gl_helpers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace {

// A model of one mesh whose vertices are the given points.
struct PointModel {
    std::vector<Vector3> points;
    Mesh mesh{};
    Model model{};
    explicit PointModel(std::vector<Vector3> corners) : points(std::move(corners)) {
        mesh.vertexCount = unsigned(points.size());
        mesh.vertices = points.data();
        model.meshCount = 1;
        model.meshes = &mesh;
    }
};

std::vector<Vector3> boxCorners(Vector3 low, Vector3 high) {
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? high.x : low.x, i & 2 ? high.y : low.y, i & 4 ? high.z : low.z});
    return corners;
}

// Where the view puts a point: turned by the yaw, tipped by the pitch about the centre, then
// moved out to the camera distance, as drawFrame does.
Vector3 eyePosition(const Vector3& p, const Framing& framing, double yawDeg, double pitchDeg) {
    double yaw = yawDeg * M_PI / 180, pitch = pitchDeg * M_PI / 180;
    double x = p.x - framing.centre.x, y = p.y - framing.centre.y, z = p.z - framing.centre.z;
    double x1 = x * std::cos(yaw) + z * std::sin(yaw), z1 = -x * std::sin(yaw) + z * std::cos(yaw);
    double y2 = y * std::cos(pitch) - z1 * std::sin(pitch);
    double z2 = y * std::sin(pitch) + z1 * std::cos(pitch);
    return {float(x1), float(y2), float(z2 - 25.5 * framing.scale)};
}

// Inside the 45-degree view of a square window, between the near and far planes.
bool inView(const Vector3& eye, float scale) {
    double depth = -eye.z, half = depth * std::tan(M_PI / 8);
    return depth > scale && depth < 2000.0 * scale && std::fabs(eye.x) < half &&
           std::fabs(eye.y) < half;
}

void expectWholeAtEveryAngle(const std::vector<Vector3>& points, const Framing& framing) {
    for (double yaw : {0.0, 37.0, 90.0, 135.0, 180.0, 290.0})
        for (double pitch : {0.0, 45.0, 90.0, -30.0, 180.0})
            for (const Vector3& p : points)
                ASSERT_TRUE(inView(eyePosition(p, framing, yaw, pitch), framing.scale))
                    << "yaw " << yaw << ", pitch " << pitch << ": " << p.x << " " << p.y << " "
                    << p.z;
}

} // namespace

TEST(Framing, CentresTheBoxAndScalesTheViewToItsBoundingSphere) {
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        Vector3 centre;
        float scale;
    } cases[] = {
        {"a unit cube far from the origin",
         boxCorners({999.5f, -500.5f, 1999.5f}, {1000.5f, -499.5f, 2000.5f}),
         {1000, -500, 2000},
         0.0986071f},
        {"a 2,000-unit box",
         boxCorners({-1000, -1000, -1000}, {1000, 1000, 1000}),
         {0, 0, 0},
         197.214f},
        {"a flat plane", boxCorners({0, 0, 0}, {100, 0, 50}), {50, 0, 25}, 6.36506f},
        {"a single point", {{3, 4, 5}}, {3, 4, 5}, 1},
        {"an empty model", {}, {0, 0, 0}, 1},
        {"an infinite corner", {{0, 0, 0}, {kInfinity, 1, 1}}, {0, 0, 0}, 1},
        {"corners too far for the far plane", {{-3e37f, 0, 0}, {3e37f, 0, 0}}, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PointModel model(c.points);
        ModelExtent extent = computeExtent(model.model);
        Framing framing = frameModel(extent);
        EXPECT_NEAR(framing.centre.x, c.centre.x, 1e-3);
        EXPECT_NEAR(framing.centre.y, c.centre.y, 1e-3);
        EXPECT_NEAR(framing.centre.z, c.centre.z, 1e-3);
        EXPECT_NEAR(framing.scale, c.scale, 1e-5 * c.scale);
        if (c.scale != 1) {
            expectWholeAtEveryAngle(c.points, framing);
            // It fills most of the view: its sphere is nine tenths of the widest one there.
            EXPECT_NEAR(extent.radius / (25.5 * framing.scale * std::sin(M_PI / 8)), 0.9, 1e-5);
        }
    }
}

// The built-in view was made for the sample, and framing it changes the view only a little.
TEST(Framing, FramesTheSampleAboutAsTheBuiltInViewShowsIt) {
    Model model{};
    Report report;
    ASSERT_EQ(
        loadModelFile(BRONTAVEL_SOURCE "/assets/enterprise.txt", builtInRead(), model, report),
        LoadStatus::loaded);
    ModelExtent extent = computeExtent(model);
    Framing framing = frameModel(extent);
    EXPECT_GT(framing.scale, 0.8f);
    EXPECT_LT(framing.scale, 1.5f);
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        expectWholeAtEveryAngle(
            std::vector<Vector3>(mesh.vertices, mesh.vertices + mesh.vertexCount), framing);
    }
    freeModelData(model, report);
}

// A framed view scales the projection's planes, the light and the zoom drag; scale 1 is the
// built-in view.
TEST(Framing, ScalesThePlanesAndTheZoomDrag) {
    testWindow() = Window{};
    testScene().camera.framing.scale = 100;
    setProjection(testScene(), 250, 250);
    GLfloat projection[16];
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // For near n and far f, the depth terms are (f + n) / (n - f) and 2 f n / (n - f).
    EXPECT_NEAR(projection[14], 2 * 2000.0 * 100 * 100 / (100 - 200000.0), 1e-2);
    pressButton(testWindow().drag, 2, 0, 0, 100);
    dragTo(testWindow().drag, testScene().camera, 0, 90);
    EXPECT_EQ(testScene().camera.zoomZ, -25.5f - 1000);
    renderFrame(testScene());
    GLfloat light[4];
    glGetLightfv(GL_LIGHT0, GL_POSITION, light);
    EXPECT_EQ(std::vector<float>(light, light + 4), (std::vector<float>{2000, 1000, 0, 1}));
    testWindow() = Window{};
    setProjection(testScene(), 250, 250);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    EXPECT_NEAR(projection[14], 2 * 2000.0 / (1 - 2000.0), 1e-5);
}
