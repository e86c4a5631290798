// glTF files read back and posed by the viewer: the writer's own, with the same triangles and the
// same poses at every time as the model they were written from; and a file made by code whose
// skeleton hangs beneath a turned node, posed as glTF plays it.
#include "../../tools/writers/model_binary.h"
#include "gltf_files.h"
#include "gltf_made.h"
#include "gltf_poses.h"
#include "read_gltf.h"
#include "read_text.h"
#include "viewer_poses.h"
#include "weighted_model.h"

namespace {

// One source model for expectReadBack: name labels its failures, bytes is the whole file, and rate
// is its frames per second, which turns a frame of the source into seconds.
struct ReadBackCase {
    const char* name;
    std::string bytes;
    float rate;
};

// The model at `path` (its bytes `bytes`), written as glTF beside it and read back.
void expectReadBack(const TempDir& dir, const ReadBackCase& c, const std::string& path) {
    GltfOf gltf(path);
    ASSERT_TRUE(gltf.read);
    std::string glb = dir.write("back.glb", std::string(gltf.file.begin(), gltf.file.end()));
    ReadGltf back(glb);
    ASSERT_FALSE(back.damaged) << back.console;
    ReadText source(c.bytes, true, path.c_str());
    // Meshes without triangles are expected to be missing from the glTF file, so drawn counts only
    // the others and steps through the read model's meshes: source counts of 2, 0 and 1 must read
    // back as 2 and 1.
    unsigned drawn = 0;
    for (unsigned i = 0; i < source.model.meshCount; ++i)
        if (source.model.meshes[i].triangleCount > 0) {
            // Stops before meshes is indexed past its end when the read model has too few.
            ASSERT_LT(drawn, back.model.meshCount);
            EXPECT_EQ(back.model.meshes[drawn++].triangleCount,
                      source.model.meshes[i].triangleCount);
        }
    ASSERT_EQ(drawn, back.model.meshCount);
    Animation sourceAnimation{}, backAnimation{};
    Report report;
    takeAnimation(source.model, sourceAnimation, report);
    takeAnimation(back.model, backAnimation, report);
    // The moving meshes move in both, so the poses compared are the animation's.
    ASSERT_EQ(backAnimation.meshCount, sourceAnimation.meshCount);
    // Without a moving mesh the loops below would compare nothing and still pass.
    ASSERT_GT(backAnimation.meshCount, 0u);
    for (float frame : {1.0f, 4.5f, 10.0f, 13.25f, 22.0f, 29.0f}) {
        SCOPED_TRACE(frame);
        std::vector<std::vector<Vector3>> want =
            viewerCorners(source.model, sourceAnimation, frame);
        // Frames count from 1, so frame 1 is second 0. The two models may run at different rates
        // and have to be compared at the same second: frame 4.5 at 10 a second is 0.35 s, which
        // would be frame 9.4 in a model read at 24.
        float seconds = (frame - 1) / c.rate;
        std::vector<std::vector<Vector3>> got =
            viewerCorners(back.model, backAnimation, seconds * back.model.framesPerSecond + 1);
        // The source's empty meshes are dropped here too, so that index m means the same mesh on
        // both sides.
        std::vector<std::vector<Vector3>> drawnWant;
        for (const std::vector<Vector3>& mesh : want)
            if (!mesh.empty()) drawnWant.push_back(mesh);
        ASSERT_EQ(got.size(), drawnWant.size());
        for (size_t m = 0; m < got.size(); ++m) {
            ASSERT_EQ(got[m].size(), drawnWant[m].size());
            for (size_t k = 0; k < got[m].size(); ++k) {
                EXPECT_NEAR(got[m][k].x, drawnWant[m][k].x, 1e-4)
                    << "mesh " << m << " corner " << k;
                EXPECT_NEAR(got[m][k].y, drawnWant[m][k].y, 1e-4)
                    << "mesh " << m << " corner " << k;
                EXPECT_NEAR(got[m][k].z, drawnWant[m][k].z, 1e-4)
                    << "mesh " << m << " corner " << k;
            }
        }
    }
    releaseAnimation(sourceAnimation);
    releaseAnimation(backAnimation);
}

TEST(GltfReadBack, OurOwnFilesReadBackWithTheSameTrianglesAndPoses) {
    TextLayout layout;
    layout.header = textHeader(30);
    // The 10 and 12 are given both to the maker of the bytes and as the case's rate; they must
    // change together, or the poses would be compared at different seconds.
    const ReadBackCase cases[] = {
        {"text", modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints()), 24},
        {"binary", binaryFile(binaryOf(poseMeshes(), {FixtureMaterial{}}, poseJoints(), 10)), 10},
        {"weighted", binaryFile(weighted::model(12)), 12},
    };
    for (const ReadBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The rate also picks the extension: 24 stands for the text file here, so a binary case at
        // 24 would be named as text.
        std::string path = dir.write(std::string("m.") + (c.rate == 24 ? "txt" : "ms3d"), c.bytes);
        expectReadBack(dir, c, path);
    }
}

// A weighted model's glTF file reads back with each vertex's joints and weights.
TEST(GltfReadBack, WeightedVerticesReadBackWithTheirWeights) {
    TempDir dir;
    GltfOf gltf(dir.write("weighted.ms3d", binaryFile(weighted::model())));
    ASSERT_TRUE(gltf.read);
    ReadGltf back(dir.write("back.glb", std::string(gltf.file.begin(), gltf.file.end())));
    ASSERT_FALSE(back.damaged) << back.console;
    ASSERT_EQ(back.model.meshCount, 1u);
    const Mesh& mesh = back.model.meshes[0];
    ASSERT_TRUE(mesh.vertexWeights);
    std::vector<weighted::Vertex> table = weighted::vertices();
    // Vertices are matched by place, not by index, so the test does not depend on the order the
    // file lists them in.
    unsigned matched = 0;
    for (unsigned k = 0; k < mesh.vertexCount; ++k) {
        const Vector3& p = mesh.vertices[k];
        for (const weighted::Vertex& v : table) {
            // The distance is the sum of the differences along the three axes; anything beyond
            // 1e-5 is another vertex of the table.
            if (std::fabs(p.x - v.place.x) + std::fabs(p.y - v.place.y) +
                    std::fabs(p.z - v.place.z) >
                1e-5)
                continue;
            SCOPED_TRACE(v.name);
            ++matched;
            const VertexWeights& w = mesh.vertexWeights[k];
            for (size_t s = 0; s < 4; ++s) {
                // Places beyond the joints a vertex has must be marked with -1.
                if (s >= v.posedBy.size()) {
                    EXPECT_EQ(w.joints[s], -1);
                    continue;
                }
                // Compared place by place, so the table must list a vertex's joints in the order
                // the reader keeps them.
                EXPECT_EQ(w.joints[s], v.posedBy[s].first) << "place " << s;
                EXPECT_NEAR(w.weights[s], v.posedBy[s].second, 1e-6) << "place " << s;
            }
        }
    }
    // A vertex that lies nowhere in the table skips every check above; it shows only here, by
    // leaving the count short.
    EXPECT_EQ(matched, mesh.vertexCount);
}

// Read back, weighted vertices lie as the file's nodes pose them, each blended by its weights:
// the viewer's pose of the read model at the frame the nodes stand in is the source's there.
TEST(GltfReadBack, WeightedVerticesLieAsTheNodesPoseThem) {
    TempDir dir;
    std::string bytes = binaryFile(weighted::model());
    std::string path = dir.write("weighted.ms3d", bytes);
    constexpr float kShown = 5.5f;
    // The file is written with its nodes standing at kShown, a frame between whole ones, and the
    // poses are compared at that frame.
    GltfOf gltf(path, GltfForm::binary, wholeRead(), kShown);
    ASSERT_TRUE(gltf.read);
    ReadGltf back(dir.write("back.glb", std::string(gltf.file.begin(), gltf.file.end())));
    ASSERT_FALSE(back.damaged) << back.console;
    ReadText source(bytes, true, path.c_str());
    Animation sourceAnimation{}, backAnimation{};
    Report report;
    takeAnimation(source.model, sourceAnimation, report);
    takeAnimation(back.model, backAnimation, report);
    std::vector<Vector3> want = viewerCorners(source.model, sourceAnimation, kShown)[0];
    // The same frame number is used for both models, without going through seconds as
    // expectReadBack does, so both must count frames at the same rate.
    std::vector<Vector3> got = viewerCorners(back.model, backAnimation, kShown)[0];
    ASSERT_EQ(got.size(), want.size());
    for (size_t k = 0; k < got.size(); ++k) {
        EXPECT_NEAR(got[k].x, want[k].x, 1e-4) << "corner " << k;
        EXPECT_NEAR(got[k].y, want[k].y, 1e-4) << "corner " << k;
        EXPECT_NEAR(got[k].z, want[k].z, 1e-4) << "corner " << k;
    }
    releaseAnimation(sourceAnimation);
    releaseAnimation(backAnimation);
}

// Each joint's inverse bind matrix inverts its world rest transform, as glTF files hold them.
std::vector<float> inverseBindMatrices(const MadeGltf& made, const std::vector<int>& joints) {
    std::vector<float> inverse;
    // Must run before the document gets its animations: with keys present, time -1 would give the
    // first key's pose instead of the nodes' own transforms.
    std::vector<Matrix> rest = globalMatrices(made.document, -1);
    for (int joint : joints) {
        Matrix m = rest[size_t(joint)], r{};
        // The inverse of a pure rotation is its transpose. This holds because globalMatrices
        // builds its matrices from turns and moves alone.
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                r[row * 4 + column] = m[column * 4 + row];
        // The inverse's move is the old one turned back and negated: for a quarter turn about x
        // moved by (0, 0, 2), it is (0, -2, 0).
        for (int row = 0; row < 3; ++row)
            r[12 + row] = -(r[row] * m[12] + r[4 + row] * m[13] + r[8 + row] * m[14]);
        r[15] = 1;
        // Sixteen floats are added for each joint, in the order of joints, which is how
        // gltfCorners finds them again.
        inverse.insert(inverse.end(), r.begin(), r.end());
    }
    return inverse;
}

// An arm beneath a node turned a quarter about x and moved, as modellers export an armature: the
// shoulder moves and turns, the elbow turns; each vertex follows one joint.
MadeGltf armBeneathATurnedNode() {
    MadeGltf made;
    int positions =
        made.addFloats({0, 0, 0, 1, 0, 0, 1, 1, 0, 2, 0, 0, 2, 1, 0, 3, 0, 0}, TINYGLTF_TYPE_VEC3);
    // The first three vertices follow joint 0 and the last three joint 1, so the middle triangle
    // (1, 3, 4) spans both and stretches as the elbow turns.
    int joints = made.addAccessor(std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                       1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                                  TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4);
    int weights =
        made.addFloats({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0},
                       TINYGLTF_TYPE_VEC4);
    int mesh = made.addPrimitive(
        {{"POSITION", positions}, {"JOINTS_0", joints}, {"WEIGHTS_0", weights}},
        made.addAccessor(std::vector<uint16_t>{0, 1, 2, 1, 3, 4, 3, 5, 4},
                         TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR));
    // A quaternion holds the sine and cosine of half the angle: for a quarter turn both are the
    // root of 0.5. Likewise sin(0.2) and cos(0.2) below make a turn of 0.4.
    double half = std::sqrt(0.5);
    int armature = made.addNode(-1, -1, {0, 0, 2}, {half, 0, 0, half});
    int shoulder = made.addNode(-1, armature, {0.5, 0, 0}, {0, std::sin(0.2), 0, std::cos(0.2)});
    int elbow = made.addNode(-1, shoulder, {1.5, 0, 0});
    made.document.nodes[size_t(made.addNode(mesh))].skin = 0;
    tinygltf::Skin skin;
    // This order gives meaning to the 0 and 1 in JOINTS_0 and to the order of the inverse bind
    // matrices.
    skin.joints = {shoulder, elbow};
    skin.inverseBindMatrices = made.addAccessor(inverseBindMatrices(made, skin.joints),
                                                TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    made.document.skins.push_back(skin);
    tinygltf::Animation animation;
    tinygltf::AnimationSampler turn, move, bend;
    turn.input = move.input = bend.input = made.addFloats({0, 0.5f, 1.25f}, TINYGLTF_TYPE_SCALAR);
    // The first key is the shoulder's rest rotation. The second is of unit length, 0.09 + 0.16 +
    // 0.75 = 1, and the three keys turn about different axes.
    turn.output =
        made.addFloats({0, float(std::sin(0.2)), 0, float(std::cos(0.2)), 0.3f, 0.4f, 0,
                        float(std::sqrt(0.75)), 0, 0, float(std::sin(1.1)), float(std::cos(1.1))},
                       TINYGLTF_TYPE_VEC4);
    move.output = made.addFloats({0.5f, 0, 0, 0.5f, 1, 0, 1, 1, -1}, TINYGLTF_TYPE_VEC3);
    bend.output = made.addFloats({0, 0, 0, 1, 0, 0, float(std::sin(0.7)), float(std::cos(0.7)), 0,
                                  float(std::sin(-0.4)), 0, float(std::cos(-0.4))},
                                 TINYGLTF_TYPE_VEC4);
    // Channel i below plays sampler i, so this order must match that of channels. The elbow has no
    // translation channel and keeps its node's 1.5 along x.
    animation.samplers = {turn, move, bend};
    const std::pair<int, const char*> channels[] = {
        {shoulder, "rotation"}, {shoulder, "translation"}, {elbow, "rotation"}};
    for (int i = 0; i < 3; ++i) {
        tinygltf::AnimationChannel channel;
        channel.sampler = i;
        channel.target_node = channels[i].first;
        channel.target_path = channels[i].second;
        animation.channels.push_back(channel);
    }
    made.document.animations.push_back(animation);
    return made;
}

TEST(GltfReadBack, ASkeletonBeneathATurnedNodePosesAsGltfPlaysIt) {
    TempDir dir;
    MadeGltf made = armBeneathATurnedNode();
    ReadGltf read(dir.write("arm.glb", made.bytes()));
    ASSERT_FALSE(read.damaged) << read.console;
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ASSERT_EQ(animation.meshCount, 1u);
    // Takes in times on the keys (0, 0.5, 1.25), between them, and past the last one, where the
    // pose must hold.
    for (double t : {0.0, 0.2, 0.5, 0.8, 1.25, 2.0}) {
        SCOPED_TRACE(t);
        // The expected corners come from the document in memory, without the reader or the viewer,
        // so an error in those cannot hide in both sides.
        std::vector<Vector3> want = gltfCorners(made.document, 0, t);
        std::vector<Vector3> got =
            viewerCorners(read.model, animation, float(t) * read.model.framesPerSecond + 1)[0];
        ASSERT_EQ(got.size(), want.size());
        for (size_t k = 0; k < got.size(); ++k) {
            EXPECT_NEAR(got[k].x, want[k].x, 1e-4) << "corner " << k;
            EXPECT_NEAR(got[k].y, want[k].y, 1e-4) << "corner " << k;
            EXPECT_NEAR(got[k].z, want[k].z, 1e-4) << "corner " << k;
        }
    }
    releaseAnimation(animation);
}

} // namespace
