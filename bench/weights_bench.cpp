// Skinning by weights: one frame's posing of a grid of 100k triangles whose every vertex follows
// one joint, beside the same grid with every vertex weighted over four joints, made in memory.
// The posing is the viewer's per-frame work on a moving model: joints posed, vertices and normals
// carried.
#include "../animation/animation.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>

namespace {

// 224 x 224 squares of two triangles: 100352 triangles over 50625 vertices.
constexpr unsigned kSquares = 224, kSide = kSquares + 1, kJoints = 4;

template <typename T> T* allocated(size_t count) {
    return static_cast<T*>(calloc(count, sizeof(T)));
}

JointKey* turningKeys(float angle) {
    JointKey* keys = allocated<JointKey>(2);
    keys[0] = JointKey{1, {0, 0, 0}};
    keys[1] = JointKey{30, {0, angle, angle / 2}};
    return keys;
}

// A chain of four joints along x, each turning as the animation plays.
void addJoints(Model& model) {
    model.jointCount = kJoints;
    model.joints = allocated<Joint>(kJoints);
    for (unsigned j = 0; j < kJoints; ++j)
        model.joints[j] = Joint{int(j) - 1, {j ? 1.0f : 0.0f, 0, 0}, {0, 0, 0}, 0, nullptr,
                                2,          turningKeys(0.3f + j * 0.1f),       nullptr};
}

// Each vertex follows the joint of its quarter of the grid; weighted, it follows all four, its
// own heaviest.
void addGrid(Model& model, bool weighted) {
    Mesh& mesh = model.meshes[0];
    mesh.vertexCount = kSide * kSide;
    mesh.vertices = allocated<Vector3>(mesh.vertexCount);
    mesh.vertexNormals = allocated<Vector3>(mesh.vertexCount);
    mesh.texCoords = allocated<TexCoord>(mesh.vertexCount);
    mesh.vertexJoints = allocated<int>(mesh.vertexCount);
    if (weighted) mesh.vertexWeights = allocated<VertexWeights>(mesh.vertexCount);
    for (unsigned k = 0; k < mesh.vertexCount; ++k) {
        float x = float(k % kSide) / kSquares, y = float(k / kSide) / kSquares;
        mesh.vertices[k] = Vector3{4 * x, y, 0};
        mesh.vertexNormals[k] = Vector3{0, 0, 1};
        int own = int(std::min(3.0f, 4 * x));
        mesh.vertexJoints[k] = own;
        if (weighted)
            mesh.vertexWeights[k] = VertexWeights{{own, (own + 1) % 4, (own + 2) % 4, (own + 3) % 4},
                                                  {0.4f, 0.3f, 0.2f, 0.1f}};
    }
    mesh.triangleCount = 2 * kSquares * kSquares;
    mesh.triangles = allocated<Triangle>(mesh.triangleCount);
    for (unsigned s = 0; s < kSquares * kSquares; ++s) {
        int a = int(s / kSquares * kSide + s % kSquares), b = a + 1, c = a + int(kSide), d = c + 1;
        mesh.triangles[2 * s] = Triangle{{a, b, d}};
        mesh.triangles[2 * s + 1] = Triangle{{a, d, c}};
    }
}

void BM_SkinnedPose(benchmark::State& state) {
    Model model{};
    model.frameCount = 30;
    model.meshCount = 1;
    model.meshes = allocated<Mesh>(1);
    model.meshes[0].materialIndex = -1;
    addJoints(model);
    addGrid(model, state.range(0) == 4);
    Animation animation{};
    Report report;
    takeAnimation(model, animation, report);
    float frame = 1;
    for (auto _ : state) {
        frame = frame + 0.4f > 30 ? 1 : frame + 0.4f;
        poseAnimation(animation, frame);
        benchmark::DoNotOptimize(animation.meshes[0].vertices);
    }
    state.counters["vertices"] = animation.meshes[0].vertexCount;
    state.SetLabel(state.range(0) == 4 ? "four joints a vertex" : "one joint a vertex");
    releaseAnimation(animation);
    freeModelData(model, report);
}

} // namespace

BENCHMARK(BM_SkinnedPose)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
