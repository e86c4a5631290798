// The bytes of a file being written, grown as needed. In text a float is written as the shortest
// digits that read back as the same float and an integer in decimal, both without the C
// library's formatting, which would cost the writer most of its time; in binary each field is
// little-endian and packed, as the modeller's files store them.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

struct OutBytes {
    std::string bytes;
    size_t used = 0;

    // Room for `count` more bytes at the end; what is not written is given back by finish. The
    // writer sizes the bytes once from what it will write, so that they are seldom grown (each
    // growth copies them).
    char* room(size_t count) {
        if (used + count > bytes.size()) bytes.resize((used + count) * 3 / 2);
        return &bytes[used];
    }
    void expect(size_t size) {
        if (size > bytes.size()) bytes.resize(size);
    }
    void text(const char* s, size_t length) {
        memcpy(room(length), s, length);
        used += length;
    }
    void text(const std::string& s) { text(s.data(), s.size()); }
    void literal(const char* s) { text(s, strlen(s)); }
    void character(char c) {
        *room(1) = c;
        ++used;
    }
    // A value that is no number (which no reader takes back) is written as 0.
    void real(float value) {
        constexpr size_t kLongest = 24;
        char* at = room(kLongest);
        if (!std::isfinite(value)) value = 0;
        used += size_t(std::to_chars(at, at + kLongest, value).ptr - at);
    }
    void integer(long value) {
        constexpr size_t kLongest = 24;
        char* at = room(kLongest);
        used += size_t(std::to_chars(at, at + kLongest, value).ptr - at);
    }
    void u8(unsigned value) { character(char(value & 0xFF)); }
    void u16(unsigned value) {
        char* at = room(2);
        at[0] = char(value & 0xFF);
        at[1] = char((value >> 8) & 0xFF);
        used += 2;
    }
    void u32(uint32_t value) {
        char* at = room(4);
        for (int i = 0; i < 4; ++i)
            at[i] = char((value >> (8 * i)) & 0xFF);
        used += 4;
    }
    void f32(float value) {
        uint32_t bits;
        memcpy(&bits, &value, sizeof bits);
        u32(bits);
    }
    std::string finish() {
        bytes.resize(used);
        return std::move(bytes);
    }
};
