// Vertices weighted over several joints, posed by the viewer: each equal to the weighted sum of
// its joints' moves worked out by hand, its normal turned and as long as it was.
#include "../../animation/animation.h"
#include "read_text.h"
#include "weighted_model.h"

#include <cmath>
#include <cstring>

namespace {

float length(const Vector3& v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The vertex of the table at the place given.
const weighted::Vertex* vertexAt(const std::vector<weighted::Vertex>& table, const Vector3& p) {
    for (const weighted::Vertex& v : table)
        if (v.place.x == p.x && v.place.y == p.y && v.place.z == p.z) return &v;
    return nullptr;
}

TEST(Weights, APosedVertexIsTheWeightedSumOfItsJointsMoves) {
    ReadText read(binaryFile(weighted::model()), true, "weighted.ms3d");
    ASSERT_FALSE(read.damaged) << read.console;
    ASSERT_TRUE(read.mesh().vertexWeights);
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ASSERT_EQ(animation.meshCount, 1u);
    const SkinnedMesh& mesh = animation.meshes[0];
    std::vector<weighted::Vertex> table = weighted::vertices();
    for (float frame : {1.0f, 3.25f, 5.5f, 10.0f, 14.0f}) {
        poseAnimation(animation, frame);
        for (unsigned e = 0; e < mesh.vertexCount; ++e) {
            const weighted::Vertex* v = vertexAt(table, mesh.bindVertices[e]);
            ASSERT_TRUE(v) << "entry " << e;
            SCOPED_TRACE(std::string(v->name) + " at frame " + std::to_string(frame));
            Vector3 want = weighted::posedByHand(*v, frame);
            EXPECT_NEAR(mesh.vertices[e].x, want.x, 1e-5);
            EXPECT_NEAR(mesh.vertices[e].y, want.y, 1e-5);
            EXPECT_NEAR(mesh.vertices[e].z, want.z, 1e-5);
            EXPECT_NEAR(length(mesh.normals[e]), length(mesh.bindNormals[e]), 1e-5);
        }
    }
    releaseAnimation(animation);
}

// The places alone, as the framing poses them, are the whole pose's.
TEST(Weights, ThePlacesAloneAreThoseOfTheWholePose) {
    ReadText read(binaryFile(weighted::model()), true, "weighted.ms3d");
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ASSERT_EQ(animation.meshCount, 1u);
    const SkinnedMesh& mesh = animation.meshes[0];
    poseAnimation(animation, 7);
    std::vector<Vector3> whole(mesh.vertices, mesh.vertices + mesh.vertexCount);
    posePlaces(animation, 1);
    posePlaces(animation, 7);
    for (unsigned e = 0; e < mesh.vertexCount; ++e)
        EXPECT_EQ(memcmp(&mesh.vertices[e], &whole[e], sizeof(Vector3)), 0) << "entry " << e;
    releaseAnimation(animation);
}

// A mesh moves when a joint it is weighted over moves, though each vertex's own joint stays.
TEST(Weights, AMeshMovesWithAJointOnlyItsWeightsName) {
    FixtureMesh mesh = triangleMesh(0);
    mesh.joints = {weighted::still, weighted::still, weighted::still};
    BinaryFixture model = binaryOf({mesh}, {FixtureMaterial{}}, weighted::joints());
    BinaryFixtureWeights half{{weighted::lifter, -1, -1}, {50, 50, 0}};
    model.extras = weightExtras({half, half, half});
    ReadText read(binaryFile(model), true, "lifted.ms3d");
    Animation animation{};
    Report report;
    takeAnimation(read.model, animation, report);
    ASSERT_EQ(animation.meshCount, 1u);
    poseAnimation(animation, 10);
    for (unsigned e = 0; e < animation.meshes[0].vertexCount; ++e)
        EXPECT_FLOAT_EQ(animation.meshes[0].vertices[e].z,
                        animation.meshes[0].bindVertices[e].z + 2);
    releaseAnimation(animation);
}

} // namespace
