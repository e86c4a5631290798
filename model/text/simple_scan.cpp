// The exporter's number lines, converted without the C library's scan: the reader's largest cost
// on a big model. Only forms whose conversion is certain to match sscanf's are taken.
#include "simple_scan.h"

#include <charconv>
#include <cstdint>

namespace {

// The blanks of the C locale, which sscanf skips before each conversion: the space, and tab, line
// feed, vertical tab, form feed and carriage return, which are consecutive.
bool isBlank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Appends a run of decimal digits to `mantissa` and returns its length. Past 19 digits in all the
// mantissa wraps, and the caller does not use it.
int readDigits(const char*& p, uint64_t& mantissa) {
    const char* start = p;
    while (isDigit(*p))
        mantissa = mantissa * 10 + unsigned(*p++ - '0');
    return int(p - start);
}

// An optional sign, then 0 alone or up to nine digits without a leading 0: a leading 0 would make
// "%i" octal, and nine digits cannot overflow an int.
bool scanInteger(const char*& p, int& value) {
    constexpr int kMaxDigits = 9;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    if (!isDigit(*p) || (*p == '0' && isDigit(p[1]))) return false;
    uint64_t magnitude = 0;
    if (readDigits(p, magnitude) > kMaxDigits) return false;
    value = negative ? -int(magnitude) : int(magnitude);
    return true;
}

// A decimal whose digits make an integer m ≤ 2^24 with k ≤ 10 digits after the point is m / 10^k
// with both exact in a float, so the one correctly rounded division gives the correctly rounded
// value; the exporter's six-decimal reals of magnitude below 16.7 are all of this kind.
bool divideExactly(uint64_t mantissa, int fractionDigits, float& value) {
    constexpr uint64_t kMaxExactMantissa = 1u << 24;
    static const float kPowersOfTen[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                         1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
    if (mantissa > kMaxExactMantissa || fractionDigits > 10) return false;
    value = float(mantissa) / kPowersOfTen[fractionDigits];
    return true;
}

// An optional sign, digits with at most one point, at least one digit, no exponent. Short ones
// are divided exactly; from_chars rounds the others correctly, as the C library's conversion
// does. Thirty digits before the point cannot overflow a float.
bool scanReal(const char*& p, float& value) {
    constexpr int kMaxWholeDigits = 30, kMaxExactDigits = 19;
    if (*p == '+' && *++p == '-') return false;
    const char* start = p;
    bool negative = *p == '-';
    if (negative) ++p;
    uint64_t mantissa = 0;
    int whole = readDigits(p, mantissa), fraction = 0;
    if (*p == '.') {
        ++p;
        fraction = readDigits(p, mantissa);
    }
    if (whole + fraction == 0 || whole > kMaxWholeDigits) return false;
    float converted;
    if (whole + fraction <= kMaxExactDigits && divideExactly(mantissa, fraction, converted)) {
        value = negative ? -converted : converted;
        return true;
    }
    auto result = std::from_chars(start, p, converted, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != p) return false;
    value = converted;
    return true;
}

} // namespace

bool scanSimpleLine(const char* line, const char* kinds, int* ints, float* floats) {
    constexpr int kMaxFields = 8;
    int intValues[kMaxFields], intCount = 0, floatCount = 0;
    float floatValues[kMaxFields];
    const char* p = line;
    for (const char* kind = kinds; *kind; ++kind) {
        while (isBlank(*p))
            ++p;
        bool converted = *kind == 'i' ? scanInteger(p, intValues[intCount++])
                                      : scanReal(p, floatValues[floatCount++]);
        if (!converted || (*p && !isBlank(*p))) return false;
    }
    for (int i = 0; i < intCount; ++i)
        ints[i] = intValues[i];
    for (int i = 0; i < floatCount; ++i)
        floats[i] = floatValues[i];
    return true;
}
