// The rules a joint is held to, whichever format it was read from: its parent named before it and
// its keys in time order. A joint that cannot be understood is left at rest, and one console line
// says so.
#include "reading.h"

#include <cmath>
#include <cstdio>

namespace {

// A time that is not a number is out of order too: the interpolation could not place it.
bool inTimeOrder(const JointKey* keys, unsigned count) {
    for (unsigned i = 0; i < count; ++i)
        if (!std::isfinite(keys[i].time) || (i > 0 && !(keys[i - 1].time <= keys[i].time)))
            return false;
    return true;
}

} // namespace

bool settleJoint(Joint& joint, unsigned index, const std::string& name, const std::string& parent,
                 bool whole, JointNames& names, Report& report) {
    free(joint.name);
    joint.name = copyName(name.data(), name.size());
    auto found = names.find(parent);
    if (!whole) {
        addProblem(report, "Joint %u: cut short by the end of the file, left at rest\n", index);
    } else if (!parent.empty() && found == names.end()) {
        addProblem(report,
                   "Joint %u: its parent \"%s\" is not a joint named before it, left at rest\n",
                   index, parent.c_str());
    } else if (!inTimeOrder(joint.positionKeys, joint.positionKeyCount) ||
               !inTimeOrder(joint.rotationKeys, joint.rotationKeyCount)) {
        addProblem(report, "Joint %u: key times out of order, left at rest\n", index);
    } else {
        if (!parent.empty()) joint.parent = found->second;
        names.emplace(name, int(index));
        return true;
    }
    releaseJointKeys(joint);
    names.emplace(name, int(index));
    return whole;
}
