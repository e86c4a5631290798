// The rules a joint is held to, whichever format it was read from: its parent named before it and
// its keys in time order. A joint that cannot be understood is left at rest, and one console line
// says so.
#pragma once

#include "model.h"

#include <string>
#include <unordered_map>

// The joints read so far, by name.
using JointNames = std::unordered_map<std::string, int>;

// Settles joint `index`, just read (whole, or cut short by the end of the file): its parent found
// among the names, or the joint left at rest without keys. Its own name is taken either way.
// Returns `whole`.
bool settleJoint(Joint& joint, unsigned index, const std::string& name, const std::string& parent,
                 bool whole, JointNames& names);
