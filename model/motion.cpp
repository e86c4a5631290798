// Whether a model's joints move at all: a pose that some frame changes. A channel whose keys all
// hold one value poses its joint the same at every frame, however far from its rest.
#include "model.h"

#include <cstring>

namespace {

bool sameValue(const Vector3& a, const Vector3& b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

bool keysChange(const JointKey* keys, unsigned count) {
    for (unsigned k = 1; k < count; ++k)
        if (!sameValue(keys[k].value, keys[0].value)) return true;
    return false;
}

} // namespace

bool jointsMove(const Model& model) {
    for (unsigned j = 0; j < model.jointCount; ++j) {
        const Joint& joint = model.joints[j];
        if (keysChange(joint.positionKeys, joint.positionKeyCount) ||
            keysChange(joint.rotationKeys, joint.rotationKeyCount))
            return true;
    }
    return false;
}

bool playsMotion(const Model& model) {
    return model.frameCount >= 2 && jointsMove(model);
}
