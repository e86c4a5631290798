// The skeleton and the animation of a glTF file, read back and played as glTF plays them (keys
// interpolated, nodes composed, vertices skinned), against the viewer's own poses of the model.
#include "../../animation/animation.h"
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/model_text.h"
#include "gltf_files.h"
#include "gltf_poses.h"
#include "read_text.h"
#include "viewer_poses.h"

#include <array>
#include <cmath>

namespace {

void expectSamePoses(const std::string& path, const std::string& bytes, float rate) {
    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    ReadText read(bytes, true, path.c_str());
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ASSERT_EQ(gltf.document.meshes.size(), read.model.meshCount);
    for (float frame : {1.5f, 7.25f, 10.0f, 19.0f, 28.6f}) {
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

} // namespace
