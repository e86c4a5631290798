// The number and word scans of the reader's lines: the fast path first, sscanf for the rest.
#include "simple_scan.h"
#include "text_sections.h"

#include <cctype>
#include <cstdio>

// Reads integers and counts from a layout line: scanKeywordCount steps over the keyword with
// skipWord, so "Frames: 30" leaves " 30" for scanInteger.
const char* skipWord(const char* text) {
    while (isspace((unsigned char)*text))
        ++text;
    if (*text == '"') {
        ++text;
        while (*text && *text != '"' && *text != '\n')
            ++text;
        // A quote left open stops at the newline or NUL, not past it.
        return *text == '"' ? text + 1 : text;
    }
    while (*text && !isspace((unsigned char)*text))
        ++text;
    return text;
}

bool scanFast(bool fast, const char* line, const char* kinds, int* ints, float* floats) {
    return fast && scanSimpleLine(line, kinds, ints, floats);
}

int scanInteger(bool fast, const char* line) {
    // Stays 0 when sscanf finds no number.
    int value = 0;
    if (!scanFast(fast, line, "i", &value, nullptr)) sscanf(line, "%i", &value);
    return value;
}

unsigned scanCount(bool fast, const char* line) {
    // A negative number wraps, -1 to 4294967295, so readJoints bounds the count before allocating.
    return unsigned(scanInteger(fast, line));
}

unsigned scanKeywordCount(bool fast, const char* line) {
    return scanCount(fast, skipWord(line));
}
