// The skeleton and the animation of a glTF file, read back and played as glTF plays them (keys
// interpolated, nodes composed, vertices skinned), against the viewer's own poses of the model.
#include "../../animation/animation.h"
#include "../../tools/writers/model_binary.h"
#include "../../tools/writers/model_text.h"
#include "gltf_files.h"
#include "read_text.h"
#include "viewer_poses.h"

#include <array>
#include <cmath>

namespace {

using Matrix = std::array<double, 16>; // column-major, as glTF's

Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

Matrix fromTrs(const std::vector<double>& t, const std::vector<double>& q) {
    double x = q[0], y = q[1], z = q[2], w = q[3];
    return Matrix{1 - 2 * (y * y + z * z),
                  2 * (x * y + w * z),
                  2 * (x * z - w * y),
                  0,
                  2 * (x * y - w * z),
                  1 - 2 * (x * x + z * z),
                  2 * (y * z + w * x),
                  0,
                  2 * (x * z + w * y),
                  2 * (y * z - w * x),
                  1 - 2 * (x * x + y * y),
                  0,
                  t[0],
                  t[1],
                  t[2],
                  1};
}

std::vector<double> slerp(std::vector<double> a, std::vector<double> b, double s) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    if (dot < 0) {
        for (double& v : b)
            v = -v;
        dot = -dot;
    }
    double wa = 1 - s, wb = s;
    if (dot < 0.9999) {
        double angle = std::acos(dot);
        wa = std::sin((1 - s) * angle) / std::sin(angle);
        wb = std::sin(s * angle) / std::sin(angle);
    }
    std::vector<double> q(4);
    double length = 0;
    for (int i = 0; i < 4; ++i)
        length += (q[i] = wa * a[i] + wb * b[i]) * q[i];
    for (double& v : q)
        v /= std::sqrt(length);
    return q;
}

// A sampler's value at time t: held before the first key and after the last, interpolated
// between.
std::vector<double> sample(const tinygltf::Model& document, const tinygltf::AnimationSampler& s,
                           double t, size_t width) {
    std::vector<double> times = accessorValues(document, s.input);
    std::vector<double> values = accessorValues(document, s.output);
    auto at = [&](size_t k) {
        return std::vector<double>(values.begin() + long(k * width),
                                   values.begin() + long((k + 1) * width));
    };
    if (t <= times.front()) return at(0);
    if (t >= times.back()) return at(times.size() - 1);
    size_t k = 0;
    while (times[k + 1] <= t)
        ++k;
    double s01 = (t - times[k]) / (times[k + 1] - times[k]);
    if (width == 4) return slerp(at(k), at(k + 1), s01);
    std::vector<double> v(width);
    for (size_t i = 0; i < width; ++i)
        v[i] = at(k)[i] + (at(k + 1)[i] - at(k)[i]) * s01;
    return v;
}

// Every node's global matrix at time t.
std::vector<Matrix> globalMatrices(const tinygltf::Model& document, double t) {
    size_t count = document.nodes.size();
    std::vector<std::vector<double>> translation(count), rotation(count);
    std::vector<int> parent(count, -1);
    for (size_t n = 0; n < count; ++n) {
        const tinygltf::Node& node = document.nodes[n];
        translation[n] = node.translation.empty() ? std::vector<double>{0, 0, 0} : node.translation;
        rotation[n] = node.rotation.empty() ? std::vector<double>{0, 0, 0, 1} : node.rotation;
        for (int child : node.children)
            parent[size_t(child)] = int(n);
    }
    for (const tinygltf::Animation& animation : document.animations)
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const tinygltf::AnimationSampler& s = animation.samplers[size_t(channel.sampler)];
            if (channel.target_path == "translation")
                translation[size_t(channel.target_node)] = sample(document, s, t, 3);
            else
                rotation[size_t(channel.target_node)] = sample(document, s, t, 4);
        }
    std::vector<Matrix> global(count);
    std::vector<bool> done(count, false);
    for (size_t pass = 0; pass < count; ++pass)
        for (size_t n = 0; n < count; ++n) {
            if (done[n] || (parent[n] >= 0 && !done[size_t(parent[n])])) continue;
            Matrix local = fromTrs(translation[n], rotation[n]);
            global[n] = parent[n] < 0 ? local : multiply(global[size_t(parent[n])], local);
            done[n] = true;
        }
    return global;
}

// Each corner of mesh `mesh` posed at time t, in triangle order.
std::vector<Vector3> gltfCorners(const tinygltf::Model& document, size_t mesh, double t) {
    const tinygltf::Node* node = nullptr;
    for (const tinygltf::Node& n : document.nodes)
        if (n.mesh == int(mesh)) node = &n;
    const tinygltf::Primitive& p = document.meshes.at(mesh).primitives.at(0);
    std::vector<double> positions = attribute(document, p, "POSITION");
    std::vector<double> joints = attribute(document, p, "JOINTS_0");
    std::vector<Matrix> global = globalMatrices(document, t);
    std::vector<double> inverseBind;
    if (node->skin >= 0)
        inverseBind =
            accessorValues(document, document.skins[size_t(node->skin)].inverseBindMatrices);
    std::vector<Vector3> corners;
    for (double index : accessorValues(document, p.indices)) {
        size_t v = size_t(index);
        Matrix skinning{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
        if (node->skin >= 0) {
            size_t j = size_t(joints[v * 4]);
            Matrix bind;
            std::copy(inverseBind.begin() + long(j * 16), inverseBind.begin() + long(j * 16 + 16),
                      bind.begin());
            int jointNode = document.skins[size_t(node->skin)].joints[j];
            skinning = multiply(global[size_t(jointNode)], bind);
        }
        const double* x = &positions[v * 3];
        corners.push_back(Vector3{
            float(skinning[0] * x[0] + skinning[4] * x[1] + skinning[8] * x[2] + skinning[12]),
            float(skinning[1] * x[0] + skinning[5] * x[1] + skinning[9] * x[2] + skinning[13]),
            float(skinning[2] * x[0] + skinning[6] * x[1] + skinning[10] * x[2] + skinning[14])});
    }
    return corners;
}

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
            std::vector<Vector3> corners = gltfCorners(gltf.document, m, frame / rate);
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
