// The animation: each joint's keys composed with its rest place and turn, as the viewer poses it,
// at times in seconds as the viewer plays them: frame 1 at time 0, frame k at (k - 1) / rate, and
// the clip ending at the model's last frame.
#include "gltf_steps.h"

#include "../animation/animation.h"

#include <cmath>

namespace {

// A key a channel holds: the record's key `key`, or, where key is -1, one made at `frame` holding
// the pose there.
struct ChannelKey {
    float frame;
    int key;
};

// The keys of a channel within the frames played, first to last: those before the first frame are
// replaced by one there, and those after the last by one there, each holding the pose the viewer
// shows at that frame, so that the clip starts and ends where the viewer does.
std::vector<ChannelKey> channelKeys(const JointKey* keys, unsigned count, float first, float last) {
    std::vector<ChannelKey> kept;
    bool before = false, after = false;
    for (unsigned i = 0; i < count && !after; ++i) {
        float frame = keys[i].time;
        if (frame < first) {
            before = true;
            continue;
        }
        if (frame > last) {
            after = true;
            continue;
        }
        if (before && frame > first) kept.push_back(ChannelKey{first, -1});
        before = false;
        kept.push_back(ChannelKey{frame, int(i)});
    }
    if (before) kept.push_back(ChannelKey{first, -1});
    if (after && (kept.empty() || kept.back().frame < last)) kept.push_back(ChannelKey{last, -1});
    return kept;
}

// glTF's times rise strictly. Keys at one frame, which the viewer takes as a step to the last of
// them, come each the least step of a float before the next; at the first frame, where nothing
// comes before, only the last is kept.
std::vector<float> keyTimes(std::vector<ChannelKey>& kept, float rate) {
    std::vector<float> times;
    for (const ChannelKey& key : kept)
        times.push_back((key.frame - 1) / rate);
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

// The frames the clip plays: from the first to the model's last.
struct PlayedFrames {
    float first, last, rate;
};

// The key's place carried by the joint's rest transform: its translation relative to the parent.
void addTranslations(tinygltf::Model& document, tinygltf::Animation& animation, const Joint& joint,
                     unsigned index, const PlayedFrames& played) {
    std::vector<ChannelKey> kept =
        channelKeys(joint.positionKeys, joint.positionKeyCount, played.first, played.last);
    std::vector<float> times = keyTimes(kept, played.rate), values;
    for (const ChannelKey& key : kept) {
        Vector3 p = jointPlace(joint, key.key < 0 ? keyedPosition(joint, key.frame)
                                                  : joint.positionKeys[key.key].value);
        values.insert(values.end(), {p.x, p.y, p.z});
    }
    addChannel(document, animation, index, "translation", addTimes(document, times), values,
               TINYGLTF_TYPE_VEC3);
}

// The rest turn followed by the key's, each on the side of the one before, so that glTF's
// interpolation takes the short way round as the viewer's does.
void addRotations(tinygltf::Model& document, tinygltf::Animation& animation, const Joint& joint,
                  unsigned index, const PlayedFrames& played) {
    std::vector<ChannelKey> kept =
        channelKeys(joint.rotationKeys, joint.rotationKeyCount, played.first, played.last);
    std::vector<float> times = keyTimes(kept, played.rate), values;
    Quaternion previous = identityQuaternion();
    for (size_t i = 0; i < kept.size(); ++i) {
        const ChannelKey& key = kept[i];
        Quaternion q =
            jointTurn(joint, key.key < 0 ? keyedRotation(joint, key.frame)
                                         : quaternionOf(joint.rotationKeys[key.key].value));
        if (i > 0) q = onShorterArc(q, previous);
        q = normalised(q);
        values.insert(values.end(), {float(q.x), float(q.y), float(q.z), float(q.w)});
        previous = q;
    }
    addChannel(document, animation, index, "rotation", addTimes(document, times), values,
               TINYGLTF_TYPE_VEC4);
}

} // namespace

// A model that shows one pose, at every frame it has, plays nothing.
void addAnimation(tinygltf::Model& document, const Model& model, const std::string& name) {
    if (!playsMotion(model)) return;
    tinygltf::Animation animation;
    animation.name = name;
    PlayedFrames played{1, float(model.frameCount), playingRate(model.framesPerSecond)};
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        if (joint.positionKeyCount > 0) addTranslations(document, animation, joint, j, played);
        if (joint.rotationKeyCount > 0) addRotations(document, animation, joint, j, played);
    }
    if (!animation.channels.empty()) document.animations.push_back(animation);
}
