// A JPEG's scans replayed through the bit reader of the stb_image that Debian ships, symbol by
// symbol and with nothing decoded into pixels, before the decoder itself is handed them.
//
// The decoder's reader trusts a scan's data to hold the bits its blocks take. It refills its
// 32-bit buffer a byte at a time until a marker ends the data, and several of its steps take bits
// without asking whether it has them: when the data ends at a marker just as such a step wants
// more than the buffer holds, its count of bits goes negative, and its next refill shifts by 32 or
// more, which is undefined. It also sums a component's DC differences in an int, block after
// block, and scales the sum: differences that carry the sum past an int are undefined too. The
// replay takes every step that decides how many bits the decoder takes, in its order and with its
// tables built as it builds them, and stops where the decoder stops; a file the decoder reads whole
// replays whole, so only data that would run the reader past its end is refused.
//
// The decoder also allocates each component's samples, and a progressive frame's coefficients,
// without clearing them, and only its scans write them: a frame no scan covers, or an interval
// that ends without its restart marker and so ends the scan, leaves blocks of the picture as the
// allocator left them, and the same file decodes to different pixels from one run to the next.
// A progressive refinement takes a bit for each coefficient already set, so one that refines a
// block no first DC scan cleared takes bits by memory never set. The replay keeps which blocks
// the scans have written and refuses both.
#include "image_steps.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <vector>

namespace {

constexpr int kFastBits = 9, kFastSize = 1 << kFastBits, kNoMarker = 0xFF, kCoefficients = 64,
              kWholeScan = 0x7fffffff;

// A table as the decoder builds it: the symbol of every code of up to nine bits looked up at
// once, longer codes by their largest value per length, and the short AC codes with their
// magnitudes.
struct Codes {
    bool built = false;
    unsigned char fast[kFastSize];
    uint16_t code[256];
    unsigned char values[256];
    unsigned char size[257];
    uint32_t maxCode[18];
    int delta[17];
    int16_t fastAc[kFastSize];
};

// False for counts that overflow a length, which the decoder refuses before any scan.
bool buildCodes(const JpegHuffmanTable& table, Codes& codes) {
    int k = 0;
    for (int length = 0; length < 16; ++length)
        for (int i = 0; i < table.counts[length]; ++i)
            codes.size[k++] = (unsigned char)(length + 1);
    codes.size[k] = 0;
    unsigned code = 0;
    k = 0;
    int length = 1;
    for (; length <= 16; ++length) {
        codes.delta[length] = k - int(code);
        if (codes.size[k] == length) {
            while (codes.size[k] == length)
                codes.code[k++] = uint16_t(code++);
            if (code - 1 >= (1u << length)) return false;
        }
        codes.maxCode[length] = code << (16 - length);
        code <<= 1;
    }
    codes.maxCode[length] = 0xffffffff;
    memset(codes.fast, 255, sizeof codes.fast);
    for (int i = 0; i < k; ++i) {
        int bits = codes.size[i];
        if (bits > kFastBits) continue;
        int first = codes.code[i] << (kFastBits - bits);
        for (int j = 0; j < 1 << (kFastBits - bits); ++j)
            codes.fast[first + j] = (unsigned char)i;
    }
    memcpy(codes.values, table.values, sizeof codes.values);
    codes.built = true;
    return true;
}

// An AC code and its magnitude that fit nine bits together, with the coefficient they give.
void buildFastAc(Codes& codes) {
    if (!codes.built) return;
    for (int i = 0; i < kFastSize; ++i) {
        codes.fastAc[i] = 0;
        int symbol = codes.fast[i];
        if (symbol == 255) continue;
        int value = codes.values[symbol], run = (value >> 4) & 15, magnitude = value & 15;
        int length = codes.size[symbol];
        if (magnitude == 0 || length + magnitude > kFastBits) continue;
        int k = ((i << length) & (kFastSize - 1)) >> (kFastBits - magnitude);
        if (k < 1 << (magnitude - 1)) k -= (1 << magnitude) - 1;
        if (k >= -128 && k <= 127)
            codes.fastAc[i] = int16_t(k * 256 + run * 16 + length + magnitude);
    }
}

uint32_t lowBits(int count) {
    return count >= 32 ? 0xffffffffu : (1u << count) - 1;
}

uint32_t rotateLeft(uint32_t value, int count) {
    return (value << count) | (value >> (-count & 31));
}

// The decoder's reader: its buffer, how many of its bits are the data's, and the marker that
// ended the data. `undefined` once it would shift by 32 or more.
struct Bits {
    const unsigned char* bytes;
    size_t size;
    size_t at;
    uint32_t buffer = 0;
    int count = 0;
    bool noMore = false;
    int marker = kNoMarker;
    bool undefined = false;
    int next() { return at < size ? bytes[at++] : 0; }
};

void refill(Bits& in) {
    do {
        unsigned byte = in.noMore ? 0 : unsigned(in.next());
        if (byte == 0xff) {
            int after = in.next();
            while (after == 0xff)
                after = in.next();
            if (after != 0) {
                in.marker = after;
                in.noMore = true;
                return;
            }
        }
        if (24 - in.count >= 32) {
            in.undefined = true;
            return;
        }
        in.buffer |= byte << (24 - in.count);
        in.count += 8;
    } while (in.count <= 24);
}

// -1 for a code the table lacks, or one the buffer does not hold whole; the decoder stops there.
int decodeSymbol(Bits& in, const Codes& codes) {
    if (!codes.built) return -1;
    if (in.count < 16) refill(in);
    int symbol = codes.fast[(in.buffer >> (32 - kFastBits)) & (kFastSize - 1)];
    if (symbol < 255) {
        int length = codes.size[symbol];
        if (length > in.count) return -1;
        in.buffer <<= length;
        in.count -= length;
        return codes.values[symbol];
    }
    uint32_t top = in.buffer >> 16;
    int length = kFastBits + 1;
    while (top >= codes.maxCode[length])
        ++length;
    if (length == 17) {
        in.count -= 16;
        return -1;
    }
    if (length > in.count) return -1;
    uint32_t index =
        ((in.buffer >> (32 - length)) & lowBits(length)) + uint32_t(codes.delta[length]);
    if (index >= 256) {
        in.undefined = true;
        return -1;
    }
    in.count -= length;
    in.buffer <<= length;
    return codes.values[index];
}

// The decoder takes these bits whether or not its buffer holds them.
int receiveExtended(Bits& in, int count) {
    if (in.count < count) refill(in);
    uint32_t sign = in.buffer >> 31;
    uint32_t rotated = rotateLeft(in.buffer, count);
    in.buffer = rotated & ~lowBits(count);
    int value = int(rotated & lowBits(count));
    in.count -= count;
    return sign ? value : value - int(lowBits(count));
}

int takeBits(Bits& in, int count) {
    if (in.count < count) refill(in);
    uint32_t rotated = rotateLeft(in.buffer, count);
    in.buffer = rotated & ~lowBits(count);
    in.count -= count;
    return int(rotated & lowBits(count));
}

bool takeBit(Bits& in) {
    if (in.count < 1) refill(in);
    bool set = (in.buffer & 0x80000000u) != 0;
    in.buffer <<= 1;
    --in.count;
    return set;
}

// What a step of the replay met: the decoder goes on, ends the scan (an interval's end without a
// restart marker), stops decoding the file (a code it cannot decode, a scan that cannot be), or
// does something undefined.
enum class Step { goes, endsScan, stops, undefined };

bool fitsInt(int64_t value) {
    return value >= INT_MIN && value <= INT_MAX;
}

// Each block of a component, by row: whether a scan has written it (a sequential scan's decoded
// samples, a progressive first DC scan's cleared coefficients), and of a progressive frame which
// coefficients are not zero, which decides how many bits a refinement scan takes; kept by zigzag
// position, one bit each. A bit a block is all a sequential frame costs.
struct ComponentBlocks {
    int across = 0;
    std::vector<bool> written;
    std::vector<uint64_t> coefficients;
};
// One block of a scan's component.
struct BlockAt {
    ComponentBlocks& component;
    size_t at;
};

struct Replay {
    Bits in;
    const JpegWalk& walk;
    const JpegScan& scan;
    Codes dc[4];
    Codes ac[4];
    int64_t prediction[4] = {};
    int eobRun = 0;
    int todo = kWholeScan;
    std::vector<ComponentBlocks>& blocks;
};

Step afterStep(const Replay& replay, bool goes) {
    if (replay.in.undefined) return Step::undefined;
    return goes ? Step::goes : Step::stops;
}

// The DC difference added to the component's sum, which is scaled as the decoder scales it.
bool addDifference(Replay& replay, int component, int difference, int64_t scale) {
    int64_t sum = replay.prediction[component] + difference;
    replay.prediction[component] = sum;
    return fitsInt(sum) && fitsInt(sum * scale);
}

int dcDifference(Replay& replay, int component) {
    int category = decodeSymbol(replay.in, replay.dc[component]);
    if (category < 0 || category > 15) return INT_MIN;
    return category ? receiveExtended(replay.in, category) : 0;
}

// A block of a sequential scan: its DC difference, then its AC codes to the end of block.
Step replayBlock(Replay& replay, int c) {
    Bits& in = replay.in;
    if (in.count < 16) refill(in);
    int difference = dcDifference(replay, c);
    if (difference == INT_MIN) return afterStep(replay, false);
    if (!addDifference(replay, c, difference, replay.scan.firstQuantity[c])) return Step::undefined;
    const Codes& codes = replay.ac[c];
    int k = 1;
    do {
        if (in.count < 16) refill(in);
        int fast = codes.fastAc[(in.buffer >> (32 - kFastBits)) & (kFastSize - 1)];
        if (fast) {
            k += ((fast >> 4) & 15) + 1;
            in.buffer <<= fast & 15;
            in.count -= fast & 15;
            continue;
        }
        int symbol = decodeSymbol(in, codes);
        if (symbol < 0) return afterStep(replay, false);
        int magnitude = symbol & 15;
        if (magnitude == 0) {
            if (symbol != 0xf0) break;
            k += 16;
        } else {
            k += (symbol >> 4) + 1;
            receiveExtended(in, magnitude);
        }
    } while (k < kCoefficients && !in.undefined);
    return afterStep(replay, true);
}

BlockAt blockAt(Replay& replay, int c, int x, int y) {
    ComponentBlocks& component = replay.blocks[size_t(replay.scan.components[c])];
    return {component, size_t(y) * size_t(component.across) + size_t(x)};
}

// A sequential block's samples are written once its codes are decoded, however few bits the data
// still held for them.
Step replaySequentialBlock(Replay& replay, int c, BlockAt block) {
    Step step = replayBlock(replay, c);
    if (step == Step::goes) block.component.written[block.at] = true;
    return step;
}

void markCoefficient(uint64_t& block, int k, int64_t value) {
    if ((value & 0xffff) != 0) block |= uint64_t(1) << (k > 63 ? 63 : k);
}

// A progressive DC block: the first scan zeroes the block and adds a difference; a refinement
// takes one bit.
Step replayDcBlock(Replay& replay, int c, BlockAt block) {
    Bits& in = replay.in;
    if (replay.scan.spectralEnd != 0) return Step::stops;
    if (in.count < 16) refill(in);
    if (replay.scan.high != 0) {
        takeBit(in);
        return afterStep(replay, true);
    }
    block.component.written[block.at] = true;
    block.component.coefficients[block.at] = 0;
    int difference = dcDifference(replay, c);
    if (difference == INT_MIN) return afterStep(replay, false);
    if (!addDifference(replay, c, difference, int64_t(1) << replay.scan.low))
        return Step::undefined;
    return afterStep(replay, true);
}

// A run of blocks with no coefficient in the band: the count's extra bits follow its code.
void startEobRun(Replay& replay, int run, int less) {
    replay.eobRun = (1 << run) - less;
    if (run) replay.eobRun += takeBits(replay.in, run);
}

Step replayFirstAcBlock(Replay& replay, int c, uint64_t& coefficients) {
    Bits& in = replay.in;
    const Codes& codes = replay.ac[c];
    int k = replay.scan.spectralStart;
    int64_t scale = int64_t(1) << replay.scan.low;
    do {
        if (in.count < 16) refill(in);
        int fast = codes.fastAc[(in.buffer >> (32 - kFastBits)) & (kFastSize - 1)];
        if (fast) {
            k += (fast >> 4) & 15;
            in.buffer <<= fast & 15;
            in.count -= fast & 15;
            markCoefficient(coefficients, k++, (fast >> 8) * scale);
            continue;
        }
        int symbol = decodeSymbol(in, codes);
        if (symbol < 0) return afterStep(replay, false);
        int magnitude = symbol & 15, run = symbol >> 4;
        if (magnitude == 0) {
            if (run < 15) {
                startEobRun(replay, run, 1);
                break;
            }
            k += 16;
        } else {
            k += run;
            markCoefficient(coefficients, k++, receiveExtended(in, magnitude) * scale);
        }
    } while (k <= replay.scan.spectralEnd && !in.undefined);
    return afterStep(replay, true);
}

// A refinement takes a bit for each coefficient already set in the band, and sets new ones of
// one bit's size.
Step replayRefinedAcBlock(Replay& replay, int c, uint64_t& coefficients) {
    Bits& in = replay.in;
    const JpegScan& scan = replay.scan;
    auto isSet = [&](int k) { return (coefficients >> k & 1) != 0; };
    if (replay.eobRun) {
        --replay.eobRun;
        for (int k = scan.spectralStart; k <= scan.spectralEnd; ++k)
            if (isSet(k)) takeBit(in);
        return afterStep(replay, true);
    }
    int k = scan.spectralStart;
    do {
        int symbol = decodeSymbol(in, replay.ac[c]);
        if (symbol < 0) return afterStep(replay, false);
        int magnitude = symbol & 15, run = symbol >> 4;
        if (magnitude == 0 && run < 15) {
            startEobRun(replay, run, 1);
            run = 64;
        } else if (magnitude != 0) {
            if (magnitude != 1) return afterStep(replay, false);
            takeBit(in);
        }
        while (k <= scan.spectralEnd) {
            int at = k++;
            if (isSet(at)) {
                takeBit(in);
            } else if (run == 0) {
                if (magnitude != 0) coefficients |= uint64_t(1) << at;
                break;
            } else {
                --run;
            }
        }
    } while (k <= scan.spectralEnd && !in.undefined);
    return afterStep(replay, true);
}

// In a block no first DC scan cleared, which coefficients are set is memory never written.
Step replayProgressiveBlock(Replay& replay, int c, BlockAt block) {
    if (replay.scan.spectralStart == 0) return replayDcBlock(replay, c, block);
    if (replay.scan.high == 0 && replay.eobRun) {
        --replay.eobRun;
        return Step::goes;
    }
    uint64_t& coefficients = block.component.coefficients[block.at];
    if (replay.scan.high == 0) return replayFirstAcBlock(replay, c, coefficients);
    if (!block.component.written[block.at]) return Step::undefined;
    return replayRefinedAcBlock(replay, c, coefficients);
}

// The decoder's reset at the start of a scan and of each restart interval.
void resetReader(Replay& replay) {
    Bits& in = replay.in;
    in.buffer = 0;
    in.count = 0;
    in.noMore = false;
    in.marker = kNoMarker;
    for (int64_t& sum : replay.prediction)
        sum = 0;
    replay.todo = replay.scan.restartInterval ? replay.scan.restartInterval : kWholeScan;
    replay.eobRun = 0;
}

// After each unit the decoder counts the interval down; at its end the data must stand at a
// restart marker, or the scan is over.
Step endUnit(Replay& replay) {
    if (--replay.todo > 0) return Step::goes;
    if (replay.in.count < 24) refill(replay.in);
    if (replay.in.undefined) return Step::undefined;
    if (replay.in.marker < 0xD0 || replay.in.marker > 0xD7) return Step::endsScan;
    resetReader(replay);
    return Step::goes;
}

Step replayUnitBlock(Replay& replay, int c, int x, int y) {
    BlockAt block = blockAt(replay, c, x, y);
    if (replay.walk.frame.progressive) return replayProgressiveBlock(replay, c, block);
    return replaySequentialBlock(replay, c, block);
}

struct Layout {
    int mostAcross = 1, mostDown = 1, unitsAcross = 0, unitsDown = 0;
};

Layout layoutOf(const JpegFrame& frame) {
    Layout layout;
    for (const JpegFrameComponent& component : frame.components) {
        layout.mostAcross = std::max(layout.mostAcross, component.horizontal);
        layout.mostDown = std::max(layout.mostDown, component.vertical);
    }
    layout.unitsAcross = (frame.width + 8 * layout.mostAcross - 1) / (8 * layout.mostAcross);
    layout.unitsDown = (frame.height + 8 * layout.mostDown - 1) / (8 * layout.mostDown);
    return layout;
}

// A component's own blocks across and down, its samples' share of the frame rounded up: what a
// scan of it alone holds, and what the picture is made from.
struct BlockCount {
    int across;
    int down;
};
BlockCount ownBlocks(const JpegFrame& frame, const Layout& layout,
                     const JpegFrameComponent& component) {
    int width = (frame.width * component.horizontal + layout.mostAcross - 1) / layout.mostAcross;
    int height = (frame.height * component.vertical + layout.mostDown - 1) / layout.mostDown;
    return {(width + 7) >> 3, (height + 7) >> 3};
}

// One component alone: its own blocks in rows, each a unit of the restart interval.
Step replayComponent(Replay& replay, const Layout& layout) {
    const JpegFrameComponent& component =
        replay.walk.frame.components[size_t(replay.scan.components[0])];
    BlockCount own = ownBlocks(replay.walk.frame, layout, component);
    for (int y = 0; y < own.down; ++y)
        for (int x = 0; x < own.across; ++x) {
            Step step = replayUnitBlock(replay, 0, x, y);
            if (step == Step::goes) step = endUnit(replay);
            if (step != Step::goes) return step == Step::endsScan ? Step::goes : step;
        }
    return Step::goes;
}

// Several components interleaved: each unit holds every component's blocks of its sampling.
// The decoder takes a progressive interleaved scan as DC only.
Step replayInterleaved(Replay& replay, const Layout& layout) {
    for (int j = 0; j < layout.unitsDown; ++j)
        for (int i = 0; i < layout.unitsAcross; ++i) {
            for (int c = 0; c < replay.scan.count; ++c) {
                const JpegFrameComponent& component =
                    replay.walk.frame.components[size_t(replay.scan.components[c])];
                for (int y = 0; y < component.vertical; ++y)
                    for (int x = 0; x < component.horizontal; ++x) {
                        BlockAt block = blockAt(replay, c, i * component.horizontal + x,
                                                j * component.vertical + y);
                        Step step = replay.walk.frame.progressive
                                        ? replayDcBlock(replay, c, block)
                                        : replaySequentialBlock(replay, c, block);
                        if (step != Step::goes) return step;
                    }
            }
            Step step = endUnit(replay);
            if (step != Step::goes) return step == Step::endsScan ? Step::goes : step;
        }
    return Step::goes;
}

// False when a table the scan decodes with is one the decoder refused to build.
bool buildScanCodes(Replay& replay) {
    for (int c = 0; c < replay.scan.count; ++c) {
        int dc = replay.scan.dcTable[c], ac = replay.scan.acTable[c];
        if (dc >= 0 && !buildCodes(replay.walk.tables[size_t(dc)], replay.dc[c])) return false;
        if (ac >= 0 && !buildCodes(replay.walk.tables[size_t(ac)], replay.ac[c])) return false;
        if (ac >= 0) buildFastAc(replay.ac[c]);
    }
    return true;
}

Step replayScan(const unsigned char* bytes, size_t size, const JpegWalk& walk, const JpegScan& scan,
                std::vector<ComponentBlocks>& blocks) {
    Replay replay{{bytes, size, scan.dataAt}, walk, scan, {}, {}, {}, 0, kWholeScan, blocks};
    if (!buildScanCodes(replay)) return Step::stops;
    resetReader(replay);
    Layout layout = layoutOf(walk.frame);
    return scan.count == 1 ? replayComponent(replay, layout) : replayInterleaved(replay, layout);
}

// Every block of every component, as many as its interleaved units hold, none written yet; of a
// progressive frame, every coefficient zero.
std::vector<ComponentBlocks> unwrittenBlocks(const JpegFrame& frame) {
    std::vector<ComponentBlocks> all;
    Layout layout = layoutOf(frame);
    for (const JpegFrameComponent& component : frame.components) {
        ComponentBlocks blocks;
        blocks.across = layout.unitsAcross * component.horizontal;
        size_t count = size_t(blocks.across) * size_t(layout.unitsDown * component.vertical);
        blocks.written.assign(count, false);
        if (frame.progressive) blocks.coefficients.assign(count, 0);
        all.push_back(std::move(blocks));
    }
    return all;
}

// The picture is made from each component's own blocks; an interleaved unit's blocks past them
// are decoded and never shown.
bool everyShownBlockWritten(const JpegFrame& frame, const std::vector<ComponentBlocks>& all) {
    Layout layout = layoutOf(frame);
    for (size_t n = 0; n < all.size(); ++n) {
        BlockCount own = ownBlocks(frame, layout, frame.components[n]);
        for (int y = 0; y < own.down; ++y)
            for (int x = 0; x < own.across; ++x)
                if (!all[n].written[size_t(y) * size_t(all[n].across) + size_t(x)]) return false;
    }
    return true;
}

} // namespace

// The scans in the file's order, the tables of each as they stood when it started; the decoder
// stops decoding at the first scan it stops in, and refuses the file there. A frame the decoder
// takes must have every block it shows written by the scans it decodes.
bool jpegScansReplayCleanly(const unsigned char* bytes, size_t size, const JpegWalk& walk) {
    if (!walk.frame.decodable) return true;
    std::vector<ComponentBlocks> blocks = unwrittenBlocks(walk.frame);
    for (const JpegScan& scan : walk.scans) {
        Step step = replayScan(bytes, size, walk, scan, blocks);
        if (step == Step::undefined) return false;
        if (step == Step::stops) return true;
    }
    return everyShownBlockWritten(walk.frame, blocks);
}
