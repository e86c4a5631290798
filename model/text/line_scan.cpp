// The number and word scans of the reader's lines: the fast path first, sscanf for the rest.
#include "simple_scan.h"
#include "text_sections.h"

#include <cctype>
#include <cstdio>

const char* skipWord(const char* text) {
    while (isspace((unsigned char)*text))
        ++text;
    if (*text == '"') {
        ++text;
        while (*text && *text != '"' && *text != '\n')
            ++text;
        return *text == '"' ? text + 1 : text;
    }
    while (*text && !isspace((unsigned char)*text))
        ++text;
    return text;
}

bool scanFast(const char* line, const char* kinds, int* ints, float* floats) {
    return fastPathEnabled && scanSimpleLine(line, kinds, ints, floats);
}

int scanInteger(const char* line) {
    int value = 0;
    if (!scanFast(line, "i", &value, nullptr)) sscanf(line, "%i", &value);
    return value;
}

unsigned scanCount(const char* line) {
    return unsigned(scanInteger(line));
}

unsigned scanKeywordCount(const char* line) {
    return scanCount(skipWord(line));
}
