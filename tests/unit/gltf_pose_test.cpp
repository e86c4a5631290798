// The skeleton and the animation of a glTF file, read back and played as glTF plays them (keys
// interpolated, nodes composed, vertices skinned), against the viewer's own poses of the model.
#include "../../animation/animation.h"
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/model_text.h"
#include "gltf_files.h"
#include "gltf_poses.h"
#include "read_text.h"
#include "viewer_poses.h"
#include "weighted_model.h"

#include <array>
#include <cmath>

namespace {

constexpr float kFileRate = 0;

// The model at `path` (its bytes `bytes`) as glTF at every frame given, played at `rate`, or at
// `fps` in place of its file's own.
void expectSamePoses(const std::string& path, const std::string& bytes, float rate,
                     const std::vector<float>& frames = {1.5f, 7.25f, 10.0f, 19.0f, 28.6f},
                     float fps = kFileRate) {
    ReadOptions options = wholeRead();
    options.framesPerSecond = fps;
    GltfOf gltf(path, GltfForm::binary, options);
    ASSERT_TRUE(gltf.read);
    ReadText read(bytes, true, path.c_str());
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ASSERT_EQ(gltf.document.meshes.size(), read.model.meshCount);
    for (float frame : frames) {
        SCOPED_TRACE(frame);
        std::vector<std::vector<Vector3>> viewer = viewerCorners(read.model, animation, frame);
        for (size_t m = 0; m < viewer.size(); ++m) {
            std::vector<Vector3> corners = gltfCorners(gltf.document, m, (frame - 1) / rate);
            ASSERT_EQ(corners.size(), viewer[m].size());
            for (size_t c = 0; c < corners.size(); ++c) {
                EXPECT_NEAR(corners[c].x, viewer[m][c].x, 1e-4) << "mesh " << m << " corner " << c;
                EXPECT_NEAR(corners[c].y, viewer[m][c].y, 1e-4) << "mesh " << m << " corner " << c;
                EXPECT_NEAR(corners[c].z, viewer[m][c].z, 1e-4) << "mesh " << m << " corner " << c;
            }
        }
    }
    releaseAnimation(animation);
}

TEST(GltfAnimation, ThePoseAtEveryTimeIsTheViewersAtThatFrame) {
    TempDir dir;
    TextLayout layout;
    layout.header = textHeader(30);
    std::string text = modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints());
    expectSamePoses(dir.write("m.txt", text), text, 24);
}

// A binary file's keys are at its own seconds, which glTF keeps.
TEST(GltfAnimation, ABinaryFileKeepsItsOwnRate) {
    TempDir dir;
    std::string bytes = binaryFile(binaryOf(poseMeshes(), {FixtureMaterial{}}, poseJoints(), 10));
    expectSamePoses(dir.write("m.ms3d", bytes), bytes, 10);
}

// The skeleton: joints at their rest places beneath one root, one skin binding the vertices (the
// root too, for those following no joint), and one animation named after the model.
TEST(GltfAnimation, TheSkeletonIsANodeHierarchyWithOneSkinAndAnimation) {
    TempDir dir;
    TextLayout layout;
    layout.header = textHeader(30);
    GltfOf gltf(
        dir.write("m.txt", modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints())));
    ASSERT_TRUE(gltf.read);
    const tinygltf::Model& d = gltf.document;
    EXPECT_EQ(d.nodes.at(0).children, std::vector<int>{1});
    EXPECT_EQ(d.nodes.at(2).children, std::vector<int>{0});
    EXPECT_EQ(d.nodes.at(2).name, "model");
    EXPECT_EQ(d.nodes.at(0).name, "root");
    EXPECT_EQ(d.nodes.at(1).name, "arm");
    EXPECT_EQ(d.nodes.at(1).translation, (std::vector<double>{0, 2, 0}));
    ASSERT_EQ(d.skins.size(), 1u);
    EXPECT_EQ(d.skins[0].joints, (std::vector<int>{0, 1, 2}));
    ASSERT_EQ(d.animations.size(), 1u);
    EXPECT_EQ(d.animations[0].name, "model");
    EXPECT_EQ(d.animations[0].channels.size(), 3u);
    // The still mesh is not skinned; the others carry one joint each, at weight 1.
    EXPECT_EQ(d.nodes.at(6).skin, -1);
    std::vector<double> weights = attribute(d, d.meshes[2].primitives[0], "WEIGHTS_0");
    std::vector<double> joints = attribute(d, d.meshes[2].primitives[0], "JOINTS_0");
    for (size_t v = 0; v < weights.size() / 4; ++v) {
        EXPECT_EQ(weights[v * 4], 1);
        EXPECT_TRUE(joints[v * 4] == 1 || joints[v * 4] == 2);
    }
}

// Joints and keys without triangles: the skeleton and its animation alone.
TEST(GltfAnimation, AnAnimationBankIsItsSkeletonAndAnimation) {
    TempDir dir;
    TextLayout layout;
    layout.header = textHeader(30);
    GltfOf gltf(dir.write("bank.txt", modelText({}, {}, layout, poseJoints())));
    ASSERT_TRUE(gltf.read);
    EXPECT_TRUE(gltf.document.meshes.empty());
    EXPECT_TRUE(gltf.document.skins.empty());
    EXPECT_EQ(gltf.document.nodes.size(), 3u);
    ASSERT_EQ(gltf.document.animations.size(), 1u);
    for (const tinygltf::AnimationSampler& s : gltf.document.animations[0].samplers) {
        std::vector<double> times = accessorValues(gltf.document, s.input);
        EXPECT_GE(times.front(), 0);
        for (size_t k = 1; k < times.size(); ++k)
            EXPECT_GT(times[k], times[k - 1]);
    }
}

// Vertices weighted over several joints are skinned by the weighted sum in glTF as in the viewer,
// each vertex holding its joints and weights.
TEST(GltfAnimation, WeightedVerticesKeepTheirJointsAndWeights) {
    TempDir dir;
    std::string bytes = binaryFile(weighted::model());
    std::string path = dir.write("weighted.ms3d", bytes);
    expectSamePoses(path, bytes, 24, {1, 3.25f, 5.5f, 8, 10});
    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    const tinygltf::Primitive& p = gltf.document.meshes.at(0).primitives.at(0);
    std::vector<double> positions = attribute(gltf.document, p, "POSITION");
    std::vector<double> joints = attribute(gltf.document, p, "JOINTS_0");
    std::vector<double> weights = attribute(gltf.document, p, "WEIGHTS_0");
    std::vector<weighted::Vertex> table = weighted::vertices();
    ASSERT_EQ(positions.size() / 3, weights.size() / 4);
    for (size_t v = 0; v < positions.size() / 3; ++v) {
        const weighted::Vertex* vertex = nullptr;
        for (const weighted::Vertex& t : table)
            if (t.place.x == positions[v * 3] && t.place.y == positions[v * 3 + 1] &&
                t.place.z == positions[v * 3 + 2])
                vertex = &t;
        ASSERT_TRUE(vertex) << "vertex " << v;
        SCOPED_TRACE(vertex->name);
        double sum = 0;
        for (size_t s = 0; s < 4; ++s) {
            sum += weights[v * 4 + s];
            if (s >= vertex->posedBy.size()) {
                EXPECT_EQ(weights[v * 4 + s], 0);
                continue;
            }
            float want = 0;
            for (const auto& [joint, weight] : vertex->posedBy)
                if (joint == int(joints[v * 4 + s])) want = weight;
            EXPECT_NEAR(weights[v * 4 + s], want, 1e-6) << "place " << s;
        }
        EXPECT_NEAR(sum, 1, 1e-6);
    }
}

// A joint whose first key, after frame 1, holds it away from its rest until then.
FixtureJoint lateJoint() {
    return FixtureJoint{"late",
                        "",
                        {0, 1, 0},
                        {0, 0, 0.2f},
                        {{5, 0, 3, 0}, {20, 0, 6, 0}},
                        {{8, 0.4f, 0, 0}, {16, 0, 0, 1}}};
}

// The nodes stand in the pose of the frame a view shows first, frame 1 or the one asked for,
// while the inverse bind matrices stay the rest's: glTF with no animation playing shows it.
TEST(GltfAnimation, TheNodesStandInThePoseOfTheFrameShownFirst) {
    TextLayout layout;
    layout.header = textHeader(30);
    FixtureMesh late = squareMesh(0, 2, 0, 1, 0);
    late.joints = {0, 0, 0, 0};
    const struct {
        const char* name;
        std::string text;
        float frame;
    } cases[] = {
        {"keys from frame 1", modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints()),
         1},
        {"a frame asked for", modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints()),
         7.25f},
        {"keys after frame 1", modelText({late}, {FixtureMaterial{}}, layout, {lateJoint()}), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write("m.txt", c.text);
        GltfOf gltf(path, GltfForm::binary, wholeRead(), c.frame);
        ASSERT_TRUE(gltf.read);
        gltf.document.animations.clear();
        ReadText read(c.text, true, path.c_str());
        Animation animation{};
        Report report;
        takeAnimation(read.model, animation, report);
        std::vector<std::vector<Vector3>> viewer = viewerCorners(read.model, animation, c.frame);
        for (size_t m = 0; m < viewer.size(); ++m) {
            std::vector<Vector3> corners = gltfCorners(gltf.document, m, 0);
            ASSERT_EQ(corners.size(), viewer[m].size());
            for (size_t k = 0; k < corners.size(); ++k) {
                EXPECT_NEAR(corners[k].x, viewer[m][k].x, 1e-4) << "mesh " << m << " corner " << k;
                EXPECT_NEAR(corners[k].y, viewer[m][k].y, 1e-4) << "mesh " << m << " corner " << k;
                EXPECT_NEAR(corners[k].z, viewer[m][k].z, 1e-4) << "mesh " << m << " corner " << k;
            }
        }
        releaseAnimation(animation);
    }
}

// The clip runs from time 0, frame 1, to the model's last frame at its rate (--fps's, when
// given): keys before frame 1 and after the last are cut, the poses there kept.
TEST(GltfAnimation, TheClipRunsFromFrameOneAtTimeZeroToTheLastFrame) {
    const struct {
        const char* name;
        int frames;
        float fps, rate;
        std::vector<float> poses;
    } cases[] = {
        {"keys within the frames", 30, kFileRate, 24, {1, 7.25f, 19, 28.6f, 30}},
        {"keys past the last frame", 20, kFileRate, 24, {1, 7.25f, 12.5f, 19, 20}},
        {"at --fps 12", 20, 12, 12, {1, 12.5f, 20}},
        {"at --fps 1000", 30, 1000, 1000, {1, 15, 30}},
        {"at --fps 0.5", 30, 0.5f, 0.5f, {1, 15, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TextLayout layout;
        layout.header = textHeader(c.frames);
        std::string text = modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints());
        std::string path = dir.write("m.txt", text);
        expectSamePoses(path, text, c.rate, c.poses, c.fps);
        ReadOptions options = wholeRead();
        options.framesPerSecond = c.fps;
        GltfOf gltf(path, GltfForm::binary, options);
        ASSERT_EQ(gltf.document.animations.size(), 1u);
        double earliest = INFINITY, latest = -INFINITY;
        for (const tinygltf::AnimationSampler& s : gltf.document.animations[0].samplers) {
            std::vector<double> times = accessorValues(gltf.document, s.input);
            earliest = std::min(earliest, times.front());
            latest = std::max(latest, times.back());
            const tinygltf::Accessor& input = gltf.document.accessors.at(size_t(s.input));
            EXPECT_EQ(input.minValues.at(0), times.front());
            EXPECT_EQ(input.maxValues.at(0), times.back());
        }
        EXPECT_EQ(earliest, 0);
        EXPECT_FLOAT_EQ(float(latest), float(c.frames - 1) / c.rate);
    }
}

// A model that shows one pose at every frame gets no animation, its nodes still in that pose.
TEST(GltfAnimation, AModelThatShowsOnePoseGetsNoAnimation) {
    FixtureJoint held{"held", "", {0, 1, 0}, {0, 0, 0}, {{1, 0, 2, 0}, {9, 0, 2, 0}}, {}};
    FixtureMesh mesh = squareMesh(0, 0, 0, 1, 0);
    mesh.joints = {0, 0, 0, 0};
    const struct {
        const char* name;
        int frames;
        std::vector<FixtureMesh> meshes;
        std::vector<FixtureJoint> joints;
    } cases[] = {
        {"one frame", 1, poseMeshes(), poseJoints()},
        {"no frames", 0, poseMeshes(), poseJoints()},
        {"keys that hold one value", 30, {mesh}, {held}},
        {"no joints", 30, {squareMesh(0, 0, 0, 1, 0)}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TextLayout layout;
        layout.header = textHeader(c.frames);
        GltfOf gltf(dir.write("m.txt", modelText(c.meshes, {FixtureMaterial{}}, layout, c.joints)));
        ASSERT_TRUE(gltf.read);
        EXPECT_TRUE(gltf.document.animations.empty());
    }
    TempDir dir;
    TextLayout layout;
    GltfOf gltf(dir.write("held.txt", modelText({mesh}, {FixtureMaterial{}}, layout, {held})));
    EXPECT_EQ(gltf.document.nodes.at(0).translation, (std::vector<double>{0, 3, 0}));
}

} // namespace
