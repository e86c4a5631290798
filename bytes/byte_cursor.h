// A cursor over a file's bytes in memory, packed: little-endian as the modeller's binary files
// store them, big-endian as PNG and JPEG do. It never steps past the end: a read that would gives
// zeros and leaves the cursor at the end, marked as overrun, which the reader asks once a record
// is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

struct ByteCursor {
    const unsigned char* at;
    const unsigned char* end;
    bool overrun;
};

// A cursor over `size` bytes from `bytes`.
inline ByteCursor cursorOver(const unsigned char* bytes, size_t size) {
    return ByteCursor{bytes, bytes + size, false};
}

inline size_t bytesLeft(const ByteCursor& cursor) {
    return size_t(cursor.end - cursor.at);
}

// A fixed-size text field: up to its first NUL, or all of it when it holds none.
inline size_t fieldLength(const unsigned char* field, size_t size) {
    const void* nul = memchr(field, 0, size);
    return nul ? size_t(static_cast<const unsigned char*>(nul) - field) : size;
}

// The next `count` bytes, or null (and the cursor overrun, at the end) when fewer are left.
inline const unsigned char* takeBytes(ByteCursor& cursor, size_t count) {
    if (count > bytesLeft(cursor)) {
        cursor.at = cursor.end;
        cursor.overrun = true;
        return nullptr;
    }
    const unsigned char* bytes = cursor.at;
    cursor.at += count;
    return bytes;
}

inline void skipBytes(ByteCursor& cursor, size_t count) {
    takeBytes(cursor, count);
}

// A fresh cursor `offset` bytes on from where `whole` stands; past the end it stands there,
// overrun, and reads zeros.
inline ByteCursor cursorAt(const ByteCursor& whole, size_t offset) {
    ByteCursor cursor{whole.at, whole.end, false};
    skipBytes(cursor, offset);
    return cursor;
}

inline uint8_t get8(ByteCursor& cursor) {
    const unsigned char* b = takeBytes(cursor, 1);
    return b ? b[0] : 0;
}

inline uint16_t get16le(ByteCursor& cursor) {
    const unsigned char* b = takeBytes(cursor, 2);
    return b ? uint16_t(b[0] | b[1] << 8) : 0;
}

inline uint32_t get32le(ByteCursor& cursor) {
    const unsigned char* b = takeBytes(cursor, 4);
    return b ? uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24
             : 0;
}

inline uint16_t get16be(ByteCursor& cursor) {
    const unsigned char* b = takeBytes(cursor, 2);
    return b ? uint16_t(b[0] << 8 | b[1]) : 0;
}

inline uint32_t get32be(ByteCursor& cursor) {
    const unsigned char* b = takeBytes(cursor, 4);
    return b ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | uint32_t(b[3])
             : 0;
}

inline int32_t getInt32(ByteCursor& cursor) {
    return int32_t(get32le(cursor));
}

inline float getFloat(ByteCursor& cursor) {
    uint32_t bits = get32le(cursor);
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}
