// The animation: each joint's keys composed with its rest place and turn, as the viewer poses it,
// at times in seconds, so that the pose at time t is the viewer's at frame t x rate.
#include "gltf_steps.h"

#include "../animation/animation.h"

#include <cmath>

namespace {

// The keys a channel holds, by index; those before frame 0 are replaced by one at 0 (index -1)
// holding the pose there, since glTF's times start at 0.
std::vector<int> channelKeys(const JointKey* keys, unsigned count) {
    std::vector<int> kept;
    bool before = false;
    for (unsigned i = 0; i < count; ++i) {
        if (keys[i].time < 0) {
            before = true;
            continue;
        }
        if (before && keys[i].time > 0) kept.push_back(-1);
        before = false;
        kept.push_back(int(i));
    }
    if (before) kept.push_back(-1);
    return kept;
}

// glTF's times rise strictly. Keys at one frame, which the viewer takes as a step to the last of
// them, come each the least step of a float before the next; at frame 0, where nothing comes
// before, only the last is kept.
std::vector<float> keyTimes(const JointKey* keys, std::vector<int>& kept, float rate) {
    std::vector<float> times;
    for (int key : kept)
        times.push_back(key < 0 ? 0 : keys[key].time / rate);
    for (size_t i = times.size(); i-- > 1;) {
        if (times[i - 1] < times[i]) continue;
        if (times[i] > 0) {
            times[i - 1] = std::nextafter(times[i], -INFINITY);
            continue;
        }
        times.erase(times.begin() + long(i - 1));
        kept.erase(kept.begin() + long(i - 1));
    }
    return times;
}

int addTimes(tinygltf::Model& document, const std::vector<float>& times) {
    int accessor = addAccessor(document, times.data(), times.size(), TINYGLTF_COMPONENT_TYPE_FLOAT,
                               TINYGLTF_TYPE_SCALAR, 0);
    setBounds(document.accessors[size_t(accessor)], times.data(), times.size(), 1);
    return accessor;
}

void addChannel(tinygltf::Model& document, tinygltf::Animation& animation, unsigned joint,
                const char* path, int input, const std::vector<float>& values, int type) {
    tinygltf::AnimationSampler sampler;
    sampler.input = input;
    sampler.output =
        addAccessor(document, values.data(), values.size() / (type == TINYGLTF_TYPE_VEC4 ? 4 : 3),
                    TINYGLTF_COMPONENT_TYPE_FLOAT, type, 0);
    sampler.interpolation = "LINEAR";
    animation.samplers.push_back(sampler);
    tinygltf::AnimationChannel channel;
    channel.sampler = int(animation.samplers.size() - 1);
    channel.target_node = int(joint);
    channel.target_path = path;
    animation.channels.push_back(channel);
}

// The key's place carried by the joint's rest transform: its translation relative to the parent.
void addTranslations(tinygltf::Model& document, tinygltf::Animation& animation, const Joint& joint,
                     unsigned index, float rate) {
    std::vector<int> kept = channelKeys(joint.positionKeys, joint.positionKeyCount);
    std::vector<float> times = keyTimes(joint.positionKeys, kept, rate), values;
    Transform rest = localTransform(joint);
    for (int key : kept) {
        Vector3 p =
            transformPoint(rest, key < 0 ? keyedPosition(joint, 0) : joint.positionKeys[key].value);
        values.insert(values.end(), {p.x, p.y, p.z});
    }
    addChannel(document, animation, index, "translation", addTimes(document, times), values,
               TINYGLTF_TYPE_VEC3);
}

// The rest turn followed by the key's, each on the side of the one before, so that glTF's
// interpolation takes the short way round as the viewer's does.
void addRotations(tinygltf::Model& document, tinygltf::Animation& animation, const Joint& joint,
                  unsigned index, float rate) {
    std::vector<int> kept = channelKeys(joint.rotationKeys, joint.rotationKeyCount);
    std::vector<float> times = keyTimes(joint.rotationKeys, kept, rate), values;
    Quaternion rest = quaternionOf(joint.angles), previous = identityQuaternion();
    for (size_t i = 0; i < kept.size(); ++i) {
        int key = kept[i];
        Quaternion keyed =
            key < 0 ? keyedRotation(joint, 0) : quaternionOf(joint.rotationKeys[key].value);
        Quaternion q = quaternionProduct(rest, keyed);
        if (i > 0) q = onShorterArc(q, previous);
        q = normalised(q);
        values.insert(values.end(), {float(q.x), float(q.y), float(q.z), float(q.w)});
        previous = q;
    }
    addChannel(document, animation, index, "rotation", addTimes(document, times), values,
               TINYGLTF_TYPE_VEC4);
}

} // namespace

void addAnimation(tinygltf::Model& document, const Model& model, const std::string& name) {
    tinygltf::Animation animation;
    animation.name = name;
    float rate = playingRate(model.framesPerSecond);
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        if (joint.positionKeyCount > 0) addTranslations(document, animation, joint, j, rate);
        if (joint.rotationKeyCount > 0) addRotations(document, animation, joint, j, rate);
    }
    if (!animation.channels.empty()) document.animations.push_back(animation);
}
