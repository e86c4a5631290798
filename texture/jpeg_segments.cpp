// A JPEG's segments walked once, for the size its frame gives and for the soundness of its tables.
//
// The size is the first frame's of the decoder's three kinds (baseline, extended, progressive)
// before the first scan. The tables: the stb_image that Debian ships trusts them. It builds
// whatever count of codes a table claims (at most 256 fit, and it writes past its arrays), it
// decodes a scan with a Huffman table no segment defined (memory it never set, read past its end),
// and it dequantizes with a quantization table no segment defined (memory it never set, whose
// products overflow). Such a file is refused before it reaches the decoder. The segments are
// walked as the decoder walks them: a table's counts decide how far it reaches, whatever its
// segment's length says, and tables may stand between the scans of a progressive file. The walk
// also keeps what the decoder's scans are decoded with, for their replay before the decoder runs:
// the first frame, each table as defined, and each scan with the tables in force when it starts.
// The decoder stops at a second frame (having decoded the scans before it with the first), at a
// scan before any frame and at a scan header it cannot take, and decodes no scan after it.
#include "image_steps.h"

#include "../bytes/byte_cursor.h"

#include <algorithm>
#include <vector>

namespace {

constexpr unsigned char kMarker = 0xFF, kHuffmanTables = 0xC4, kStartOfScan = 0xDA,
                        kBaselineFrame = 0xC0, kExtendedFrame = 0xC1, kProgressiveFrame = 0xC2,
                        kQuantizationTables = 0xDB, kEndOfImage = 0xD9, kTemporary = 0x01,
                        kRestartInterval = 0xDD;
constexpr int kMaxCodes = 256, kCodeLengths = 16, kClasses = 2, kSlots = 4, kQuantValues = 64,
              kMostScanComponents = 4, kLastCoefficient = 63, kMostBitPosition = 13;

// A frame's component: its id, which a scan names it by, and its quantization table.
struct FrameComponent {
    int id;
    int quantization;
};

struct Walk {
    ByteCursor bytes{};
    size_t size = 0;
    JpegWalk found;
    bool sizeDecided = false;
    bool progressive = false;
    bool defined[kClasses][kSlots] = {};
    bool quantized[kSlots] = {};
    std::vector<FrameComponent> components;
    int table[kClasses][kSlots] = {{-1, -1, -1, -1}, {-1, -1, -1, -1}};
    int firstQuantity[kSlots] = {};
    int restartInterval = 0;
    bool framed = false;
    bool scansEnded = false;
};

// Past the end of the file the decoder reads zeros.
unsigned char byteAt(const Walk& walk, size_t at) {
    ByteCursor cursor = cursorAt(walk.bytes, at);
    return get8(cursor);
}

uint16_t big16At(const Walk& walk, size_t at) {
    ByteCursor cursor = cursorAt(walk.bytes, at);
    return get16be(cursor);
}

bool isFrame(unsigned char marker) {
    return marker == kBaselineFrame || marker == kExtendedFrame || marker == kProgressiveFrame;
}

// A table as defined at `at`, its values read as the decoder reads them, zeros past the end.
void keepTable(Walk& walk, int tableClass, int slot, size_t at) {
    JpegHuffmanTable table{};
    int codes = 0;
    for (int i = 0; i < kCodeLengths; ++i) {
        table.counts[i] = byteAt(walk, at + 1 + size_t(i));
        codes += table.counts[i];
    }
    for (int i = 0; i < codes; ++i)
        table.values[i] = byteAt(walk, at + 1 + kCodeLengths + size_t(i));
    walk.table[tableClass][slot] = int(walk.found.tables.size());
    walk.found.tables.push_back(table);
}

// The tables of one segment from `at`, `length` bytes of them as its header says. A class or slot
// out of range ends the decoding there, so it defines nothing.
bool defineTables(Walk& walk, size_t at, long length) {
    while (length > 0 && at < walk.size) {
        int tableClass = byteAt(walk, at) >> 4, slot = byteAt(walk, at) & 15;
        if (tableClass >= kClasses || slot >= kSlots) return true;
        int codes = 0;
        for (int i = 1; i <= kCodeLengths; ++i)
            codes += byteAt(walk, at + i);
        if (codes > kMaxCodes) return false;
        walk.defined[tableClass][slot] = true;
        keepTable(walk, tableClass, slot, at);
        at += 1 + kCodeLengths + codes;
        length -= 1 + kCodeLengths + codes;
    }
    return true;
}

// The quantization tables of one segment, 64 values each of one byte or two. A precision or slot
// out of range ends the decoding there, so it defines nothing.
void defineQuantization(Walk& walk, size_t at, long length) {
    while (length > 0 && at < walk.size) {
        int precision = byteAt(walk, at) >> 4, slot = byteAt(walk, at) & 15;
        if (precision > 1 || slot >= kSlots) return;
        walk.quantized[slot] = true;
        walk.firstQuantity[slot] = precision ? big16At(walk, at + 1) : byteAt(walk, at + 1);
        long size = 1 + kQuantValues * (precision + 1);
        at += size_t(size);
        length -= size;
    }
}

// The frame's components and the quantization table each is dequantized with.
void takeFrame(Walk& walk, size_t at) {
    walk.components.clear();
    int count = byteAt(walk, at + 5);
    for (int c = 0; c < count; ++c) {
        size_t component = at + 6 + 3 * size_t(c);
        walk.components.push_back({byteAt(walk, component), byteAt(walk, component + 2)});
    }
}

// The first frame's header, held to what the decoder takes: 8-bit samples, both sides, one, three
// or four components whose sampling factors of 1 to 4 divide the largest.
JpegFrame readFrame(const Walk& walk, size_t at, bool progressive) {
    JpegFrame frame;
    frame.progressive = progressive;
    int count = byteAt(walk, at + 9);
    frame.height = big16At(walk, at + 5);
    frame.width = big16At(walk, at + 7);
    if (byteAt(walk, at + 4) != 8 || frame.height == 0 || frame.width == 0) return frame;
    if ((count != 1 && count != 3 && count != 4) || big16At(walk, at + 2) != 8 + 3 * count)
        return frame;
    int mostAcross = 1, mostDown = 1;
    for (int c = 0; c < count; ++c) {
        size_t component = at + 10 + 3 * size_t(c);
        int factors = byteAt(walk, component + 1), quantization = byteAt(walk, component + 2);
        JpegFrameComponent taken{byteAt(walk, component), factors >> 4, factors & 15, quantization};
        if (taken.horizontal < 1 || taken.horizontal > 4 || taken.vertical < 1 ||
            taken.vertical > 4 || quantization >= kSlots)
            return frame;
        mostAcross = std::max(mostAcross, taken.horizontal);
        mostDown = std::max(mostDown, taken.vertical);
        frame.components.push_back(taken);
    }
    for (const JpegFrameComponent& component : frame.components)
        if (mostAcross % component.horizontal != 0 || mostDown % component.vertical != 0)
            return frame;
    frame.decodable = true;
    return frame;
}

// The scan's header as the decoder checks it, with what is in force as it starts; false when the
// decoder refuses it.
bool readScan(const Walk& walk, size_t at, long length, JpegScan& scan) {
    const JpegFrame& frame = walk.found.frame;
    scan.count = byteAt(walk, at + 4);
    if (scan.count < 1 || scan.count > kMostScanComponents ||
        scan.count > int(frame.components.size()) || length != 6 + 2 * scan.count)
        return false;
    for (int c = 0; c < scan.count; ++c) {
        int id = byteAt(walk, at + 5 + 2 * size_t(c)),
            tables = byteAt(walk, at + 6 + 2 * size_t(c));
        int which = 0;
        while (which < int(frame.components.size()) && frame.components[size_t(which)].id != id)
            ++which;
        if (which == int(frame.components.size()) || tables >> 4 >= kSlots ||
            (tables & 15) >= kSlots)
            return false;
        scan.components[c] = which;
        scan.dcTable[c] = walk.table[0][tables >> 4];
        scan.acTable[c] = walk.table[1][tables & 15];
        scan.firstQuantity[c] = walk.firstQuantity[frame.components[size_t(which)].quantization];
    }
    size_t band = at + 5 + 2 * size_t(scan.count);
    scan.spectralStart = byteAt(walk, band);
    scan.spectralEnd = byteAt(walk, band + 1);
    scan.high = byteAt(walk, band + 2) >> 4;
    scan.low = byteAt(walk, band + 2) & 15;
    scan.restartInterval = walk.restartInterval;
    scan.dataAt = at + 2 + size_t(length);
    if (!frame.progressive) {
        if (scan.spectralStart != 0 || scan.high != 0 || scan.low != 0) return false;
        scan.spectralEnd = kLastCoefficient;
        return true;
    }
    return scan.spectralStart <= scan.spectralEnd && scan.spectralEnd <= kLastCoefficient &&
           scan.high <= kMostBitPosition && scan.low <= kMostBitPosition;
}

// What the decoder will decode, segment by segment, up to where it stops.
void keepForReplay(Walk& walk, unsigned char marker, size_t at, long length) {
    if (walk.scansEnded) return;
    if (isFrame(marker)) {
        // The scans before a second frame were decoded by the first, which is the one kept.
        if (walk.framed) {
            walk.scansEnded = true;
            return;
        }
        walk.framed = true;
        walk.found.frame = readFrame(walk, at, marker == kProgressiveFrame);
        if (!walk.found.frame.decodable) walk.scansEnded = true;
    } else if (marker == kRestartInterval) {
        if (length != 4) walk.scansEnded = true;
        walk.restartInterval = big16At(walk, at + 4);
    } else if (marker == kStartOfScan) {
        JpegScan scan;
        if (!walk.framed || !readScan(walk, at, length, scan))
            walk.scansEnded = true;
        else
            walk.found.scans.push_back(scan);
    }
}

// A baseline scan dequantizes its components as it decodes them; a progressive file every one
// of its frame's components once its scans are in, which the walk's end checks.
bool quantizationDefined(const Walk& walk, int id) {
    for (const FrameComponent& component : walk.components)
        if (component.id == id)
            return component.quantization < kSlots && walk.quantized[component.quantization];
    return true;
}

bool frameQuantized(const Walk& walk) {
    for (const FrameComponent& component : walk.components)
        if (!quantizationDefined(walk, component.id)) return false;
    return true;
}

// Which tables a scan decodes with: a baseline scan both of each component's; a progressive one
// its DC tables in a first DC scan, none in a DC refinement, and its AC tables in an AC scan.
bool scanTablesDefined(const Walk& walk, size_t at) {
    int components = byteAt(walk, at);
    size_t spectrum = at + 1 + 2 * size_t(components);
    bool dcScan = byteAt(walk, spectrum) == 0, refinement = (byteAt(walk, spectrum + 2) >> 4) != 0;
    bool usesDc = !walk.progressive || (dcScan && !refinement);
    bool usesAc = !walk.progressive || !dcScan;
    for (int c = 0; c < components; ++c) {
        int tables = byteAt(walk, at + 2 + 2 * size_t(c));
        int dc = tables >> 4, ac = tables & 15;
        if (!walk.progressive && !quantizationDefined(walk, byteAt(walk, at + 1 + 2 * size_t(c))))
            return false;
        if (usesDc && (dc >= kSlots || !walk.defined[0][dc])) return false;
        if (usesAc && (ac >= kSlots || !walk.defined[1][ac])) return false;
    }
    return true;
}

// Markers that stand alone: a stuffed zero in entropy-coded data, the restarts and SOI. The
// decoder steps over none of them before its frame, so a file that holds one there is refused
// whatever the walk finds.
bool standsAlone(unsigned char marker) {
    return marker == 0x00 || marker == 0xD8 || (marker >= 0xD0 && marker <= 0xD7);
}

// The size is read from the first frame before any scan, when its sides are in the file; a file
// whose frame is cut there, or that has no frame before its first scan, does not say.
void takeSize(Walk& walk, unsigned char marker, size_t at) {
    if (walk.found.sized || walk.sizeDecided) return;
    if (marker == kStartOfScan) walk.sizeDecided = true;
    if (!isFrame(marker)) return;
    walk.sizeDecided = true;
    if (at + 9 > walk.size) return;
    walk.found.sized = true;
    walk.found.height = big16At(walk, at + 5);
    walk.found.width = big16At(walk, at + 7);
}

// One marker segment at `at`; false when it makes the file unsound.
bool segmentSound(Walk& walk, unsigned char marker, size_t at, long length) {
    if (marker == kProgressiveFrame) walk.progressive = true;
    if (isFrame(marker)) takeFrame(walk, at + 4);
    if (marker == kQuantizationTables) defineQuantization(walk, at + 4, length - 2);
    if (marker == kHuffmanTables) return defineTables(walk, at + 4, length - 2);
    if (marker == kStartOfScan) return scanTablesDefined(walk, at + 4);
    return true;
}

} // namespace

// A lone TEM is no marker the decoder knows, wherever it stands: it refuses the file there, and so
// does the walk, before any size is taken from a frame after it. Tables found unsound end the walk
// once the size is known, which a file too large is still refused for first.
JpegWalk walkJpegSegments(const unsigned char* bytes, size_t size) {
    Walk walk;
    walk.bytes = cursorOver(bytes, size);
    walk.size = size;
    size_t at = 2;
    while (at + 1 < size) {
        unsigned char marker = bytes[at + 1];
        if (bytes[at] != kMarker || marker == kMarker || standsAlone(marker)) {
            at += bytes[at] == kMarker && marker != kMarker ? 2 : 1;
            continue;
        }
        if (marker == kTemporary) {
            walk.found.tablesSound = false;
            return walk.found;
        }
        if (marker == kEndOfImage) break;
        takeSize(walk, marker, at);
        long length = big16At(walk, at + 2);
        keepForReplay(walk, marker, at, length);
        if (walk.found.tablesSound && !segmentSound(walk, marker, at, length))
            walk.found.tablesSound = false;
        if (!walk.found.tablesSound && walk.sizeDecided) return walk.found;
        at += 2 + size_t(length);
    }
    if (walk.found.tablesSound) walk.found.tablesSound = !walk.progressive || frameQuantized(walk);
    return walk.found;
}
