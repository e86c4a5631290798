// A glTF document played as glTF plays it (keys interpolated, nodes composed, vertices skinned by
// the weighted sum of their joints' transforms), to hold the viewer's poses against: the writer's
// files read back, and the files the reader's tests make.
#pragma once

#include "gltf_files.h"

#include <array>
#include <cmath>

using Matrix = std::array<double, 16>; // column-major, as glTF's

// Gives a times b, so the result applies b first and then a. The element at row r and column c
// lies at c * 4 + r, and the sums rely on m starting at zero.
inline Matrix multiply(const Matrix& a, const Matrix& b) {
    Matrix m{};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
    return m;
}

// Turns by q, held as x, y, z, w, and then moves by t, which fills elements 12 to 14. q must be of
// unit length, as nothing here divides by it. No scale is taken in.
inline Matrix fromTrs(const std::vector<double>& t, const std::vector<double>& q) {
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

inline std::vector<double> slerp(std::vector<double> a, std::vector<double> b, double s) {
    double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
    // q and -q are the same rotation, so b is negated when it lies on the far side, and the turn
    // takes the shorter way: from (0, 0, 0, 1) to (0, 0, 0, -1) it stays still.
    if (dot < 0) {
        for (double& v : b)
            v = -v;
        dot = -dot;
    }
    double wa = 1 - s, wb = s;
    // Nearly equal rotations keep the linear weights: the sine of their angle nears zero, and a
    // dot rounded above 1 would make acos return NaN.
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
inline std::vector<double> sample(const tinygltf::Model& document,
                                  const tinygltf::AnimationSampler& s, double t, size_t width) {
    // Needs at least one key, in rising order of time, and width values for each. The sampler's
    // interpolation mode is not looked at: keys are joined as linear ones.
    std::vector<double> times = accessorValues(document, s.input);
    std::vector<double> values = accessorValues(document, s.output);
    auto at = [&](size_t k) {
        return std::vector<double>(values.begin() + long(k * width),
                                   values.begin() + long((k + 1) * width));
    };
    if (t <= times.front()) return at(0);
    if (t >= times.back()) return at(times.size() - 1);
    size_t k = 0;
    // Ends with times[k] <= t < times[k + 1]; the two returns above keep k + 1 in range. For keys
    // 0, 0.5, 1.25 and t = 0.8, k is 1 and s01 is 0.3 / 0.75 = 0.4.
    while (times[k + 1] <= t)
        ++k;
    double s01 = (t - times[k]) / (times[k + 1] - times[k]);
    // Width alone marks a rotation: four values are taken as a quaternion, others are blended one
    // by one.
    if (width == 4) return slerp(at(k), at(k + 1), s01);
    std::vector<double> v(width);
    for (size_t i = 0; i < width; ++i)
        v[i] = at(k)[i] + (at(k + 1)[i] - at(k)[i]) * s01;
    return v;
}

// Every node's global matrix at time t.
inline std::vector<Matrix> globalMatrices(const tinygltf::Model& document, double t) {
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
    // Keys replace the node's own values, and a later channel for the same node and path wins.
    // Channels may only be translations or rotations, since whatever is not "translation" is
    // sampled with width 4.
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
    // Nodes may be listed before their parents, so a node waits until its parent is done. Each
    // pass settles at least one more level of the tree, so count passes are enough: with 0 beneath
    // 1 beneath 2, the passes finish 2, then 1, then 0.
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
inline std::vector<Vector3> gltfCorners(const tinygltf::Model& document, size_t mesh, double t) {
    const tinygltf::Node* node = nullptr;
    // Some node must hold the mesh, as node is dereferenced below; if several do, the last one's
    // skin is used.
    for (const tinygltf::Node& n : document.nodes)
        if (n.mesh == int(mesh)) node = &n;
    const tinygltf::Primitive& p = document.meshes.at(mesh).primitives.at(0);
    std::vector<double> positions = attribute(document, p, "POSITION");
    std::vector<double> joints = attribute(document, p, "JOINTS_0");
    std::vector<double> weights = attribute(document, p, "WEIGHTS_0");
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
            // The weighted sum must start from zero; starting from the identity would add the
            // unposed vertex to it.
            skinning = Matrix{};
            for (size_t s = 0; s < 4; ++s) {
                // JOINTS_0 counts within the skin's joint list, not among the document's nodes;
                // the same number picks the inverse bind matrix.
                size_t j = size_t(joints[v * 4 + s]);
                Matrix bind;
                std::copy(inverseBind.begin() + long(j * 16),
                          inverseBind.begin() + long(j * 16 + 16), bind.begin());
                int jointNode = document.skins[size_t(node->skin)].joints[j];
                // The bind matrix acts first, taking the vertex into the joint's own space at
                // rest, and the joint's global matrix then carries it to its place at time t.
                Matrix joint = multiply(global[size_t(jointNode)], bind);
                for (size_t e = 0; e < 16; ++e)
                    skinning[e] += weights[v * 4 + s] * joint[e];
            }
        }
        const double* x = &positions[v * 3];
        corners.push_back(Vector3{
            float(skinning[0] * x[0] + skinning[4] * x[1] + skinning[8] * x[2] + skinning[12]),
            float(skinning[1] * x[0] + skinning[5] * x[1] + skinning[9] * x[2] + skinning[13]),
            float(skinning[2] * x[0] + skinning[6] * x[1] + skinning[10] * x[2] + skinning[14])});
    }
    return corners;
}
