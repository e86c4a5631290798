// The check shared by the fast-path test and its fuzz target.
#pragma once

#include "../../model/text/simple_scan.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

// The reader's number formats, and the fields of each that the fast path converts: those up to
// the last one the reader keeps.
struct ScanFormat {
    const char* kinds;
    const char* scan;
};
constexpr ScanFormat kScanFormats[] = {
    {"i", "%i"}, {"ifffff", "%i %f %f %f %f %f %i"}, {"iiii", "%i %i %i %i %i %i %i %i"}};

// For each of the reader's number formats: when the fast path takes the line, sscanf converts at
// least those fields and stores the same bits. Targets start from a pattern neither would write.
inline bool scanAgrees(const char* line) {
    for (const ScanFormat& format : kScanFormats) {
        int fastInts[8], slowInts[8];
        float fastFloats[5], slowFloats[5];
        memset(fastInts, 0x5A, sizeof fastInts);
        memset(slowInts, 0x5A, sizeof slowInts);
        memset(fastFloats, 0x5A, sizeof fastFloats);
        memset(slowFloats, 0x5A, sizeof slowFloats);
        if (!scanSimpleLine(line, format.kinds, fastInts, fastFloats)) continue;
        int fields = int(strlen(format.kinds)), converted;
        int integers = int(std::count(format.kinds, format.kinds + fields, 'i'));
        int reals = fields - integers;
        if (fields == 1)
            converted = sscanf(line, format.scan, &slowInts[0]);
        else if (fields == 6)
            converted = sscanf(line, format.scan, &slowInts[0], &slowFloats[0], &slowFloats[1],
                               &slowFloats[2], &slowFloats[3], &slowFloats[4], &slowInts[1]);
        else
            converted =
                sscanf(line, format.scan, &slowInts[0], &slowInts[1], &slowInts[2], &slowInts[3],
                       &slowInts[4], &slowInts[5], &slowInts[6], &slowInts[7]);
        if (converted < fields || memcmp(fastInts, slowInts, integers * sizeof(int)) != 0 ||
            memcmp(fastFloats, slowFloats, reals * sizeof(float)) != 0)
            return false;
    }
    return true;
}

// Whether the fast path takes the line in any of the formats.
inline bool scanTakes(const char* line) {
    int ints[8];
    float floats[5];
    for (const ScanFormat& format : kScanFormats)
        if (scanSimpleLine(line, format.kinds, ints, floats)) return true;
    return false;
}
