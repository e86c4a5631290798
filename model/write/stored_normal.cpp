// The normal a file stores so that reading it gives the very normal drawn.
#include "stored_normal.h"

#include "../normals.h"

#include <cmath>
#include <cstring>

namespace {

bool readsAs(const Vector3& stored, const Vector3& drawn) {
    Vector3 read = stored;
    normalize(read);
    return memcmp(&read, &drawn, sizeof read) == 0;
}

} // namespace

// The readers divide by the stored normal's length rounded to a float, which for a unit normal is
// 1 or a float beside it; one that divides to `drawn` is `drawn` scaled by such a length. A few
// normals (under one in a hundred) are no reading's result at all, and are stored as drawn.
Vector3 storedNormal(const Vector3& drawn) {
    constexpr double kStep = 1.0 / (1 << 23); // between the floats just above 1
    static constexpr double kLengths[] = {1 + kStep,     1 - kStep / 2, 1 + 2 * kStep,
                                          1 - kStep,     1 + 3 * kStep, 1 - 1.5 * kStep,
                                          1 + 4 * kStep, 1 - 2 * kStep};
    if (readsAs(drawn, drawn) || !std::isfinite(drawn.x) || !std::isfinite(drawn.y) ||
        !std::isfinite(drawn.z))
        return drawn;
    for (double length : kLengths) {
        Vector3 stored{float(drawn.x * length), float(drawn.y * length), float(drawn.z * length)};
        if (readsAs(stored, drawn)) return stored;
    }
    return drawn;
}
