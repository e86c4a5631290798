// The model file as the text reader sees it: handed out one whole layout line at a time from a
// block buffer, blank and comment lines passed over.
#include "text_sections.h"

#include <cstring>

namespace {

// Moves the unread bytes to the front of the buffer and appends one block from the file. False
// once the file has nothing more to give (a read error ends it like its end).
bool fetchBlock(ModelFile& file) {
    size_t unread = file.end - file.next;
    memmove(file.buffer.data(), file.buffer.data() + file.next, unread);
    file.next = 0;
    file.end = unread;
    size_t room = file.buffer.size() - 1 - unread;
    size_t got = fread(file.buffer.data() + unread, 1,
                       room < kReadBlockSize ? room : kReadBlockSize, file.stream);
    file.end += got;
    file.bytesFetched += long(got);
    file.carriageReturn = -1;
    return got > 0;
}

// The rest of a line longer than the reader keeps: up to and including its line end.
void skipRestOfLine(ModelFile& file) {
    for (;;) {
        const char* start = file.buffer.data() + file.next;
        const char* newline = static_cast<const char*>(memchr(start, '\n', file.end - file.next));
        if (newline) {
            file.next += size_t(newline - start) + 1;
            break;
        }
        file.next = file.end;
        if (!fetchBlock(file)) break;
    }
    file.skippingLongLine = false;
}

// Whether buffer[from, to) holds a carriage return. The search runs on to the end of the buffer
// and its result is kept, so a file without any costs one search per block rather than per line.
bool holdsCarriageReturn(ModelFile& file, size_t from, size_t to) {
    if (file.carriageReturn < long(from)) {
        const void* at = memchr(file.buffer.data() + from, '\r', file.end - from);
        file.carriageReturn =
            at ? static_cast<const char*>(at) - file.buffer.data() : long(file.end);
    }
    return file.carriageReturn < long(to);
}

// Carriage returns are dropped wherever they stand, so CR LF reads like LF.
size_t dropCarriageReturns(char* line, size_t length) {
    char* at = static_cast<char*>(memchr(line, '\r', length));
    if (!at) return length;
    char* out = at;
    for (const char* in = at; in < line + length; ++in)
        if (*in != '\r') *out++ = *in;
    *out = '\0';
    return size_t(out - line);
}

// The next line of the file, whole, without its line end and NUL-terminated in the buffer, where
// it stays until the next read; null at the end of the file. A line longer than kMaxLineLength
// keeps its beginning, and the rest is passed over by the next read.
char* takeLine(ModelFile& file, size_t& length) {
    if (file.skippingLongLine) skipRestOfLine(file);
    for (;;) {
        char* start = file.buffer.data() + file.next;
        size_t unread = file.end - file.next;
        char* newline = static_cast<char*>(memchr(start, '\n', unread));
        if (newline || unread > kMaxLineLength) {
            size_t whole = newline ? size_t(newline - start) : unread;
            length = whole < kMaxLineLength ? whole : kMaxLineLength;
            file.skippingLongLine = !newline;
            start[length] = '\0';
            file.next += newline ? whole + 1 : length + 1;
            return start;
        }
        if (!fetchBlock(file)) {
            if (unread == 0) return nullptr;
            start = file.buffer.data() + file.next;
            length = unread;
            start[length] = '\0';
            file.next = file.end;
            return start;
        }
    }
}

// Lines of nothing but spaces, tabs, vertical tabs and form feeds, and comment lines, are not
// part of the layout. A NUL is not a blank: a line holding one counts.
bool isLayoutLine(const char* line, size_t length) {
    const char* p = line;
    const char* end = line + length;
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\v' || *p == '\f'))
        ++p;
    if (p == end) return false;
    return !(end - p >= 2 && p[0] == '/' && p[1] == '/');
}

} // namespace

const char* nextLayoutLine(ModelFile& file) {
    if (file.ended) return nullptr;
    size_t length = 0;
    while (char* line = takeLine(file, length)) {
        size_t at = size_t(line - file.buffer.data());
        if (holdsCarriageReturn(file, at, at + length)) length = dropCarriageReturns(line, length);
        if (isLayoutLine(line, length)) {
            ++file.linesRead;
            return line;
        }
    }
    file.ended = true;
    return nullptr;
}

const char* readLine(ModelFile& file) {
    bool endedBefore = file.ended;
    const char* line = nextLayoutLine(file);
    if (!line && !endedBefore) reportModelEndsEarly(file.path, *file.report);
    return line;
}

unsigned boundedCount(const ModelFile& file, unsigned count) {
    long position = file.bytesFetched - long(file.end - file.next);
    long left = position > file.size ? 0 : file.size - position;
    return (unsigned long)left < count ? unsigned(left) + 1 : count;
}

ModelFile openModelStream(FILE* stream, const char* path, const ReadOptions& options,
                          Report& report) {
    long size = -1;
    if (fseek(stream, 0, SEEK_END) == 0) size = ftell(stream);
    rewind(stream);
    return ModelFile{stream,
                     path,
                     options,
                     &report,
                     size < 0 ? 0 : size,
                     0,
                     false,
                     false,
                     0,
                     0,
                     0,
                     -1,
                     std::vector<char>(kMaxLineLength + kReadBlockSize + 1)};
}

// One move of the unread bytes to the front and one read after them: a block at a time would move
// the growing unread bytes again for every block.
void fetchAhead(ModelFile& file, size_t bytes) {
    size_t unread = file.end - file.next;
    if (unread >= bytes) return;
    if (file.buffer.size() < bytes + kMaxLineLength + 1)
        file.buffer.resize(bytes + kMaxLineLength + 1);
    memmove(file.buffer.data(), file.buffer.data() + file.next, unread);
    file.next = 0;
    file.end = unread;
    file.carriageReturn = -1;
    while (file.end < bytes) {
        size_t got = fread(file.buffer.data() + file.end, 1, bytes - file.end, file.stream);
        if (got == 0) break;
        file.end += got;
        file.bytesFetched += long(got);
    }
}
