// A binary model whose vertices are weighted over several joints, and where each vertex goes by
// hand: four joints that each move a vertex in a way worked out on paper, a vertex of each kind
// of weighting, and the weighted sum of the joints' moves that poses it.
#pragma once

#include "../../model/model.h"
#include "../../tools/writers/model_binary.h"

#include <array>
#include <cmath>
#include <vector>

namespace weighted {

constexpr float kHalfPi = 1.57079632679f;
enum Joint { mover, turner, lifter, still };

// From frame 1 to frame 10: the mover goes 2 along x, the turner a quarter turn about z, the
// lifter 4 along z; the still joint has no keys.
inline std::vector<FixtureJoint> joints() {
    return {
        FixtureJoint{"mover", "", {0, 0, 0}, {0, 0, 0}, {{1, 0, 0, 0}, {10, 2, 0, 0}}, {}},
        FixtureJoint{"turner", "", {0, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {10, 0, 0, kHalfPi}}},
        FixtureJoint{"lifter", "", {0, 0, 0}, {0, 0, 0}, {{1, 0, 0, 0}, {10, 0, 0, 4}}, {}},
        FixtureJoint{"still", "", {0, 0, 0}, {0, 0, 0}, {}, {}}};
}

// Where joint j carries the point p at frame: a share s of its whole move, from 0 at frame 1 to
// 1 at frame 10 (the turn's halfway is its half angle, as the short arc takes it).
inline Vector3 carried(int joint, const Vector3& p, float frame) {
    double s = std::fmin(std::fmax((frame - 1) / 9.0, 0), 1);
    switch (joint) {
    case mover:
        return Vector3{float(p.x + 2 * s), p.y, p.z};
    case turner: {
        double a = kHalfPi * s;
        return Vector3{float(p.x * std::cos(a) - p.y * std::sin(a)),
                       float(p.x * std::sin(a) + p.y * std::cos(a)), p.z};
    }
    case lifter:
        return Vector3{p.x, p.y, float(p.z + 4 * s)};
    default:
        return p;
    }
}

// A vertex: where it is, its own joint, the extras' joints and weights (of 100), and the joints
// and weights it is posed by.
struct Vertex {
    const char* name;
    Vector3 place;
    int own;
    BinaryFixtureWeights extras;
    std::vector<std::pair<int, float>> posedBy;
};

inline std::vector<Vertex> vertices() {
    return {
        {"four joints, the last taking the rest",
         {1, 0, 0},
         mover,
         {{turner, lifter, still}, {40, 30, 20}},
         {{mover, 0.4f}, {turner, 0.3f}, {lifter, 0.2f}, {still, 0.1f}}},
        {"two joints, half each",
         {0, 1, 0},
         turner,
         {{mover, -1, -1}, {50, 50, 0}},
         {{turner, 0.5f}, {mover, 0.5f}}},
        {"no weights: its own joint alone", {1, 1, 0}, mover, {}, {{mover, 1}}},
        {"a joint past the model dropped, the rest made whole",
         {2, 0, 1},
         mover,
         {{9, turner, -1}, {50, 25, 25}},
         {{mover, 2 / 3.0f}, {turner, 1 / 3.0f}}},
        {"its own joint still, another moving",
         {0, 2, 0},
         still,
         {{lifter, -1, -1}, {50, 50, 0}},
         {{still, 0.5f}, {lifter, 0.5f}}},
        {"the first weight nought",
         {2, 2, 0},
         mover,
         {{lifter, -1, -1}, {0, 100, 0}},
         {{lifter, 1}}},
    };
}

// The vertex's place at a frame, by hand: the weighted sum of where each of its joints carries it.
inline Vector3 posedByHand(const Vertex& v, float frame) {
    Vector3 sum{0, 0, 0};
    for (const auto& [joint, weight] : v.posedBy) {
        Vector3 p = carried(joint, v.place, frame);
        sum = Vector3{sum.x + weight * p.x, sum.y + weight * p.y, sum.z + weight * p.z};
    }
    return sum;
}

// One mesh of the vertices, two triangles fanned from each vertex after the first two, so that
// every vertex is a corner.
inline BinaryFixture model(float framesPerSecond = 24) {
    FixtureMesh mesh;
    std::vector<BinaryFixtureWeights> extras;
    for (const Vertex& v : vertices()) {
        mesh.vertices.push_back({v.place.x, v.place.y, v.place.z, 0, 0});
        mesh.joints.push_back(v.own);
        extras.push_back(v.extras);
    }
    for (int k = 2; k < int(mesh.vertices.size()); ++k)
        mesh.triangles.push_back({0, k - 1, k});
    BinaryFixture fixture = binaryOf({mesh}, {FixtureMaterial{}}, joints(), framesPerSecond);
    fixture.frames = 10;
    fixture.extras = weightExtras(extras);
    return fixture;
}

} // namespace weighted
