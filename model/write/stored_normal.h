// What both writers share: the normal a file stores for one the viewer draws.
#pragma once

#include "../model.h"

// The readers make every normal a file stores unit, and a unit normal made unit again may move by
// its last bit: the normal to store is one the readers make into `drawn` exactly, where there is
// one, else `drawn` itself.
Vector3 storedNormal(const Vector3& drawn);
