// The check shared by the fast-path test and its fuzz target.
#pragma once

#include "../model/simple_scan.h"

#include <cstdio>
#include <cstring>

// For each of the reader's number formats: when the fast path takes the line, sscanf converts
// every field and stores the same bits. Targets start from a pattern neither would write.
inline bool scanAgrees(const char* line) {
    struct Format {
        const char* kinds;
        const char* scan;
    };
    const Format formats[] = {
        {"i", "%i"}, {"ifffffi", "%i %f %f %f %f %f %i"}, {"iiiiiiii", "%i %i %i %i %i %i %i %i"}};
    for (const Format& format : formats) {
        int fastInts[8], slowInts[8];
        float fastFloats[5], slowFloats[5];
        memset(fastInts, 0x5A, sizeof fastInts);
        memset(slowInts, 0x5A, sizeof slowInts);
        memset(fastFloats, 0x5A, sizeof fastFloats);
        memset(slowFloats, 0x5A, sizeof slowFloats);
        if (!scanSimpleLine(line, format.kinds, fastInts, fastFloats)) continue;
        int fields = int(strlen(format.kinds)), converted;
        if (fields == 1)
            converted = sscanf(line, format.scan, &slowInts[0]);
        else if (fields == 7)
            converted = sscanf(line, format.scan, &slowInts[0], &slowFloats[0], &slowFloats[1],
                               &slowFloats[2], &slowFloats[3], &slowFloats[4], &slowInts[1]);
        else
            converted =
                sscanf(line, format.scan, &slowInts[0], &slowInts[1], &slowInts[2], &slowInts[3],
                       &slowInts[4], &slowInts[5], &slowInts[6], &slowInts[7]);
        if (converted != fields || memcmp(fastInts, slowInts, sizeof fastInts) != 0 ||
            memcmp(fastFloats, slowFloats, sizeof fastFloats) != 0)
            return false;
    }
    return true;
}

// Whether the fast path takes the line in any of the formats.
inline bool scanTakes(const char* line) {
    int ints[8];
    float floats[5];
    return scanSimpleLine(line, "i", ints, floats) ||
           scanSimpleLine(line, "ifffffi", ints, floats) ||
           scanSimpleLine(line, "iiiiiiii", ints, floats);
}
