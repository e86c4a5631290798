// Whether a GIF's first frame has a transparent colour. stb_image reports four channels for every
// GIF, since it could tell only by decoding, so the file's own blocks before its first image are
// read here: a Graphic Control Extension there with its transparency flag set names the colour.
#include "image_steps.h"

namespace {

// The file's bytes one at a time; past its end each read gives 0 and the cursor remembers it.
struct GifBytes {
    FILE* file;
    bool ended = false;
    int get8() {
        int c = getc(file);
        if (c == EOF) ended = true;
        return c == EOF ? 0 : c;
    }
    void skip(long count) { fseek(file, count, SEEK_CUR); }
};

constexpr int kExtension = 0x21, kGraphicControl = 0xF9;

// The signature, the screen's size, its flags, background and aspect, and the global colour
// table when the flags say there is one.
void skipScreen(GifBytes& in) {
    in.skip(10);
    int flags = in.get8();
    in.skip(2);
    if (flags & 0x80) in.skip(3L << ((flags & 7) + 1));
}

// A sub-block chain ends with a block of size 0.
void skipSubBlocks(GifBytes& in, int size) {
    while (size > 0 && !in.ended) {
        in.skip(size);
        size = in.get8();
    }
}

} // namespace

// The last Graphic Control Extension before the first image decides, as it does for the decoder.
bool gifHasTransparentColour(FILE* file) {
    GifBytes in{file};
    skipScreen(in);
    bool transparent = false;
    while (!in.ended && in.get8() == kExtension) {
        int label = in.get8();
        int size = in.get8();
        if (label == kGraphicControl && size == 4) {
            transparent = (in.get8() & 1) != 0;
            in.skip(3);
            size = in.get8();
        }
        skipSubBlocks(in, size);
    }
    rewind(file);
    return transparent;
}
