// The order a folder's models are shown and drawn in: as a person numbers files, "car2" before
// "car10", rather than byte by byte.
#include "listing.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The run of digits from `at`, its leading zeros passed over: [start, end).
void digitRun(const std::string& s, size_t at, size_t& start, size_t& end) {
    end = at;
    while (end < s.size() && isDigit(s[end]))
        ++end;
    start = at;
    while (start + 1 < end && s[start] == '0')
        ++start;
}

// Two numbers of any length, as their digits: the shorter is the smaller, else the first digit
// that differs decides. 0 when they are the same number.
int compareNumbers(const std::string& a, size_t aStart, size_t aEnd, const std::string& b,
                   size_t bStart, size_t bEnd) {
    size_t aLength = aEnd - aStart, bLength = bEnd - bStart;
    if (aLength != bLength) return aLength < bLength ? -1 : 1;
    int order = a.compare(aStart, aLength, b, bStart, bLength);
    return order < 0 ? -1 : order > 0;
}

} // namespace

// Names that differ only in their numbers' leading zeros ("car01", "car1") are told apart byte
// by byte, so the order is total and the same on every run.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            size_t aStart, aEnd, bStart, bEnd;
            digitRun(a, i, aStart, aEnd);
            digitRun(b, j, bStart, bEnd);
            int order = compareNumbers(a, aStart, aEnd, b, bStart, bEnd);
            if (order != 0) return order < 0;
            i = aEnd;
            j = bEnd;
            continue;
        }
        if (a[i] != b[j]) return (unsigned char)a[i] < (unsigned char)b[j];
        ++i;
        ++j;
    }
    if (i < a.size() || j < b.size()) return j < b.size();
    return a < b;
}
