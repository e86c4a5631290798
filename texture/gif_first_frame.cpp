// A GIF's blocks up to its first image, read from the file's bytes. stb_image reports four
// channels for every GIF, since it could tell only by decoding: a Graphic Control Extension before
// the first image with its transparency flag set names a transparent colour. And the decoder
// trusts the sizes it is given, so the first image's own size, and where its pixels start, are
// read here for the checks that come before it.
#include "image_steps.h"

#include "../bytes/byte_cursor.h"

namespace {

// The bytes one at a time; past their end each read gives 0 and the walk remembers it. A skip
// past the end is not yet a read past it, as for the decoder, which only finds the end by reading.
struct GifBytes {
    ByteCursor cursor;
    bool ended = false;
    int get8() {
        if (bytesLeft(cursor) == 0) ended = true;
        return ::get8(cursor);
    }
    int get16() {
        int low = get8();
        return low | get8() << 8;
    }
    void skip(size_t count) { skipBytes(cursor, count); }
};

constexpr int kExtension = 0x21, kGraphicControl = 0xF9, kImage = 0x2C;

// A colour table of 2^(bits + 1) entries follows when the flags' top bit is set.
void skipColourTable(GifBytes& in, int flags) {
    if (flags & 0x80) in.skip(size_t(3) << ((flags & 7) + 1));
}

// The signature, the screen's size, its flags, background and aspect, and the global colour
// table when the flags say there is one.
void skipScreen(GifBytes& in) {
    in.skip(10);
    int flags = in.get8();
    in.skip(2);
    skipColourTable(in, flags);
}

// A sub-block chain ends with a block of size 0.
void skipSubBlocks(GifBytes& in, int size) {
    while (size > 0 && !in.ended) {
        in.skip(size_t(size));
        size = in.get8();
    }
}

// The image descriptor after its separator: the place, the size, the flags, then its own colour
// table, after which the pixels begin.
void readImage(GifBytes& in, GifFirstFrame& frame) {
    in.skip(4);
    frame.width = in.get16();
    frame.height = in.get16();
    skipColourTable(in, in.get8());
    if (in.ended) return;
    frame.found = true;
    frame.rasterBytes = int64_t(bytesLeft(in.cursor));
}

} // namespace

// The last Graphic Control Extension before the first image decides, as it does for the decoder.
GifFirstFrame readGifFirstFrame(const unsigned char* bytes, size_t size) {
    GifBytes in{cursorOver(bytes, size)};
    GifFirstFrame frame;
    skipScreen(in);
    int block = 0;
    while (!in.ended && (block = in.get8()) == kExtension) {
        int label = in.get8();
        int size = in.get8();
        if (label == kGraphicControl) {
            // The decoder skips a control block of another size and reads a block's tag after it.
            if (size != 4) {
                in.skip(size_t(size));
                continue;
            }
            frame.transparent = (in.get8() & 1) != 0;
            in.skip(3);
            size = in.get8();
        }
        skipSubBlocks(in, size);
    }
    if (block == kImage && !in.ended) readImage(in, frame);
    return frame;
}
