// The writer's own glTF files read back: the same triangles, and the same poses at every time as
// the model they were written from, as the viewer poses both.
#include "../../tools/writers/model_binary.h"
#include "gltf_files.h"
#include "read_gltf.h"
#include "read_text.h"
#include "viewer_poses.h"

namespace {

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
    unsigned drawn = 0;
    for (unsigned i = 0; i < source.model.meshCount; ++i)
        if (source.model.meshes[i].triangleCount > 0) {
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
    ASSERT_GT(backAnimation.meshCount, 0u);
    for (float frame : {1.0f, 4.5f, 10.0f, 13.25f, 22.0f, 29.0f}) {
        SCOPED_TRACE(frame);
        std::vector<std::vector<Vector3>> want =
            viewerCorners(source.model, sourceAnimation, frame);
        std::vector<std::vector<Vector3>> got =
            viewerCorners(back.model, backAnimation, frame / c.rate * back.model.framesPerSecond);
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
    const ReadBackCase cases[] = {
        {"text", modelText(poseMeshes(), {FixtureMaterial{}}, layout, poseJoints()), 24},
        {"binary", binaryFile(binaryOf(poseMeshes(), {FixtureMaterial{}}, poseJoints(), 10)), 10},
    };
    for (const ReadBackCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::string path = dir.write(std::string("m.") + (c.rate == 24 ? "txt" : "ms3d"), c.bytes);
        expectReadBack(dir, c, path);
    }
}

} // namespace
