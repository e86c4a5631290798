// The first animation's moves and turns of the joints as the records' keys: at frames of the
// model's rate, time 0 frame 1 as the viewer plays a glTF file it writes, and relative to each
// joint's rest, as the viewer composes them (rest, then the key's move, then its turn). A step
// sampler's keys hold until the next; of a cubic spline's the values are kept and the tangents not.
#include "gltf_reading.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace {

// glTF's times are seconds; the records count frames, here 24 a second as text files play, from
// frame 1 at time 0.
constexpr float kFramesPerSecond = 24;

float frameAt(float seconds) {
    return seconds * kFramesPerSecond + 1;
}

constexpr char kScaleKeys[] = "glTF scale keys left out (%u channels): %s\n";
constexpr char kOtherKeys[] = "glTF keys of nodes that are not joints left out (%u channels): %s\n";

struct Sampled {
    std::vector<float> times;
    std::vector<float> values;
    int components;
};

// The sampler's times and values, a cubic spline's middle values alone; false for one that
// cannot be read, said.
bool readSampler(GltfFile& file, const tinygltf::AnimationSampler& sampler, int components,
                 Sampled& sampled) {
    sampled.components = components;
    if (!readFloats(file, sampler.input, 1, sampled.times) ||
        !readFloats(file, sampler.output, components, sampled.values))
        return false;
    size_t count = sampled.times.size(), each = size_t(components);
    if (sampler.interpolation == "CUBICSPLINE" && sampled.values.size() == 3 * count * each) {
        std::vector<float> middle(count * each);
        for (size_t k = 0; k < count; ++k)
            std::copy_n(&sampled.values[(3 * k + 1) * each], each, &middle[k * each]);
        sampled.values.swap(middle);
    }
    if (sampled.values.size() < count * each) {
        addDamage(file.report, "glTF animation sampler has too few values: %s\n", file.path);
        return false;
    }
    return true;
}

Vector3 positionKey(const Matrix4& rest, const float* value) {
    double d[3] = {value[0] - rest[12], value[1] - rest[13], value[2] - rest[14]};
    return Vector3{float(rest[0] * d[0] + rest[1] * d[1] + rest[2] * d[2]),
                   float(rest[4] * d[0] + rest[5] * d[1] + rest[6] * d[2]),
                   float(rest[8] * d[0] + rest[9] * d[1] + rest[10] * d[2])};
}

// The key's turn: the rest's undone, then the file's, as angles.
Vector3 rotationKey(const Matrix4& rest, const float* value) {
    Matrix4 turn = rotationMatrix({value[0], value[1], value[2], value[3]}), undo = rest;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            undo[c * 4 + r] = rest[r * 4 + c];
    undo[12] = undo[13] = undo[14] = 0;
    return anglesOf(multiply(undo, turn));
}

// Keys in time order; a step's each value doubled at the next key's time, so that it holds until
// then and the viewer steps to the later one there.
std::vector<JointKey> jointKeys(const Sampled& sampled, bool step, const Matrix4& rest,
                                bool rotation) {
    std::vector<JointKey> keys;
    size_t each = size_t(sampled.components);
    for (size_t k = 0; k < sampled.times.size(); ++k) {
        float time = frameAt(sampled.times[k]);
        if (!std::isfinite(time)) continue;
        const float* value = &sampled.values[k * each];
        JointKey key{time, rotation ? rotationKey(rest, value) : positionKey(rest, value)};
        if (step && !keys.empty()) keys.push_back(JointKey{time, keys.back().value});
        keys.push_back(key);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const JointKey& a, const JointKey& b) { return a.time < b.time; });
    return keys;
}

void storeKeys(const std::vector<JointKey>& keys, JointKey*& stored, unsigned& count) {
    unsigned n = unsigned(keys.size());
    JointKey* array = allocArray<JointKey>(n);
    if (array) std::copy(keys.begin(), keys.end(), array);
    stored = array;
    count = n;
}

} // namespace

void readKeys(GltfFile& file, const GltfSkeleton& skeleton, Model& model) {
    model.framesPerSecond = kFramesPerSecond;
    const tinygltf::Model& document = file.document;
    if (model.jointCount == 0 || document.animations.empty()) return;
    const tinygltf::Animation& animation = document.animations[0];
    unsigned scales = 0, others = 0;
    float last = 1;
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::string& path = channel.target_path;
        if (path == "weights") continue;
        int record =
            channel.target_node >= 0 && size_t(channel.target_node) < skeleton.nodeJoint.size()
                ? skeleton.nodeJoint[size_t(channel.target_node)]
                : -1;
        if (path == "scale" || record < 0) {
            ++(path == "scale" ? scales : others);
            continue;
        }
        bool rotation = path == "rotation";
        if (!rotation && path != "translation") continue;
        if (channel.sampler < 0 || size_t(channel.sampler) >= animation.samplers.size()) {
            addDamage(file.report, "glTF animation channel has no sampler: %s\n", file.path);
            continue;
        }
        Joint& joint = model.joints[record];
        if ((rotation ? joint.rotationKeyCount : joint.positionKeyCount) > 0) continue;
        const tinygltf::AnimationSampler& sampler = animation.samplers[size_t(channel.sampler)];
        Sampled sampled;
        if (!readSampler(file, sampler, rotation ? 4 : 3, sampled)) continue;
        std::vector<JointKey> keys = jointKeys(sampled, sampler.interpolation == "STEP",
                                               skeleton.ownRest[size_t(record)], rotation);
        if (!keys.empty()) last = std::max(last, keys.back().time);
        if (rotation)
            storeKeys(keys, joint.rotationKeys, joint.rotationKeyCount);
        else
            storeKeys(keys, joint.positionKeys, joint.positionKeyCount);
    }
    if (scales > 0) addProblem(file.report, kScaleKeys, scales, file.path);
    if (others > 0) addProblem(file.report, kOtherKeys, others, file.path);
    constexpr float kMostFrames = 1e7f;
    model.frameCount =
        std::max(model.frameCount, unsigned(std::ceil(std::min(last, kMostFrames) - 1e-3f)));
}
