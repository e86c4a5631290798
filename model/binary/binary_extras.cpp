// The optional sections after a binary file's joints: comments, the vertices' extra joints and
// weights, the joints' colours and the model's extra. None of them is drawn (a vertex follows its
// own joint only, as in text files), so each is read past; they are walked only so that a file cut
// short inside one says so. Each may be missing, and each begins with its sub-version: one not
// known here ends the reading, keeping everything read before it.
#include "binary_sections.h"

namespace {

// A count of (index, length, bytes) comments.
void skipCommentList(ByteCursor& c) {
    uint32_t count = get32le(c);
    for (uint32_t i = 0; i < count && !c.overrun; ++i) {
        get32le(c);
        skipBytes(c, get32le(c));
    }
}

// Sub-version 1: the group, material and joint comments, then the model's (a flag of 0 or 1,
// and then its length and bytes).
bool skipComments(ByteCursor& c, int32_t subVersion) {
    if (subVersion != 1) return false;
    for (int list = 0; list < 3; ++list)
        skipCommentList(c);
    if (getInt32(c) == 1) skipBytes(c, get32le(c));
    return true;
}

// Per vertex three joints and three weights; from sub-version 2 one more word, from 3 another.
bool skipVertexExtras(ByteCursor& c, int32_t subVersion, unsigned vertexCount) {
    if (subVersion < 1 || subVersion > 3) return false;
    size_t size = 6 + 4 * size_t(subVersion - 1);
    skipBytes(c, size * vertexCount);
    return true;
}

// Per joint, its colour in the modeller.
bool skipJointExtras(ByteCursor& c, int32_t subVersion, unsigned jointCount) {
    if (subVersion != 1) return false;
    skipBytes(c, size_t(12) * jointCount);
    return true;
}

// The joints' drawn size, a transparency mode and an alpha reference.
bool skipModelExtra(ByteCursor& c, int32_t subVersion) {
    if (subVersion != 1) return false;
    skipBytes(c, 12);
    return true;
}

} // namespace

void skipBinaryExtras(BinaryFile& file, unsigned vertexCount, unsigned jointCount) {
    ByteCursor& c = file.cursor;
    for (int section = 0; section < 4 && bytesLeft(c) > 0; ++section) {
        int32_t subVersion = getInt32(c);
        bool known = !c.overrun && (section == 0   ? skipComments(c, subVersion)
                                    : section == 1 ? skipVertexExtras(c, subVersion, vertexCount)
                                    : section == 2 ? skipJointExtras(c, subVersion, jointCount)
                                                   : skipModelExtra(c, subVersion));
        if (c.overrun) reportEndsEarly(file);
        if (!known) return;
    }
}
