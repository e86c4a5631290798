// A long block of number lines read on several threads: the bytes ahead are cut into parts at
// line ends, each part counts its lines, and then scans them into their places in the block.
#include "text_sections.h"

#include <algorithm>
#include <cstring>
#include <thread>

namespace {

// A chunk of the file is held in memory at a time: big enough that starting the threads costs
// little beside the scanning, small enough that the file is not held whole.
constexpr size_t kChunkBytes = 8u << 20;
constexpr unsigned kMostParts = 8;
// A part of fewer bytes costs more in its thread than it saves.
constexpr size_t kLeastPartBytes = 4096;
// A number line longer than this is no exporter's: the one-thread reading takes it.
constexpr size_t kLongestLine = 255;

struct Part {
    const char* begin;
    const char* end;
    // The first pass: the layout lines counted, and where it stopped (`end`, or a line it leaves
    // to the one-thread reading).
    unsigned lines = 0;
    const char* stop = nullptr;
    // The second pass: the lines scanned, and the position just past the last of them.
    unsigned scanned = 0;
    const char* scannedEnd = nullptr;
};

// The blanks a line of nothing else holds, with the carriage returns the reading drops.
bool isLayoutBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

enum class LineKind { blank, numbers, unusual };

// A line the reading passes over, one a part takes, or one it leaves to the one-thread reading:
// a comment (and anything opening with a slash, which a dropped carriage return could make one),
// or a line too long to copy.
LineKind kindOf(const char* line, const char* lineEnd) {
    const char* p = line;
    while (p < lineEnd && isLayoutBlank(*p))
        ++p;
    if (p == lineEnd) return LineKind::blank;
    if (*p == '/' || size_t(lineEnd - line) > kLongestLine) return LineKind::unusual;
    return LineKind::numbers;
}

const char* lineEndOf(const char* line, const char* end) {
    return static_cast<const char*>(memchr(line, '\n', size_t(end - line)));
}

void countLines(Part& part) {
    const char* line = part.begin;
    for (; line < part.end; ++part.lines) {
        const char* lineEnd = lineEndOf(line, part.end);
        LineKind kind = kindOf(line, lineEnd);
        if (kind == LineKind::unusual) break;
        if (kind == LineKind::blank) --part.lines;
        line = lineEnd + 1;
    }
    part.stop = line;
}

// The line as the one-thread reading hands it over: its carriage returns dropped, NUL-terminated.
void copyLine(const char* line, const char* lineEnd, char* copy) {
    size_t length = size_t(lineEnd - line);
    if (!memchr(line, '\r', length)) {
        memcpy(copy, line, length);
        copy[length] = '\0';
        return;
    }
    char* out = copy;
    for (const char* in = line; in < lineEnd; ++in)
        if (*in != '\r') *out++ = *in;
    *out = '\0';
}

struct Scan {
    bool (*scanLine)(const char* line, unsigned index, void* context);
    void* context;
};

// Blank lines are passed over as the one-thread reading passes them, after the last line taken too.
void scanLines(Part& part, unsigned first, unsigned count, const Scan& scan) {
    char copy[kLongestLine + 1];
    const char* line = part.begin;
    part.scannedEnd = line;
    while (line < part.stop) {
        const char* lineEnd = lineEndOf(line, part.stop);
        if (kindOf(line, lineEnd) == LineKind::numbers) {
            if (part.scanned == count) return;
            copyLine(line, lineEnd, copy);
            if (!scan.scanLine(copy, first + part.scanned, scan.context)) return;
            ++part.scanned;
        }
        line = lineEnd + 1;
        part.scannedEnd = line;
    }
}

// Cuts [begin, end) into `count` parts, each ending just past a line end; `end` follows one.
std::vector<Part> cutIntoParts(const char* begin, const char* end, unsigned count) {
    std::vector<Part> parts;
    const char* from = begin;
    for (unsigned i = 1; i <= count && from < end; ++i) {
        const char* to = i == count ? end : begin + size_t(end - begin) * i / count;
        if (to < from) to = from;
        const char* lineEnd = to < end ? lineEndOf(to, end) : end - 1;
        to = lineEnd + 1;
        parts.push_back(Part{from, to});
        from = to;
    }
    return parts;
}

template <typename Step> void runOnThreads(std::vector<Part>& parts, size_t count, Step step) {
    std::vector<std::thread> threads;
    for (size_t i = 1; i < count; ++i)
        threads.emplace_back(step, std::ref(parts[i]), i);
    step(parts[0], size_t(0));
    for (std::thread& thread : threads)
        thread.join();
}

// About how many bytes the block's next `count` lines take, from the first one's length, so that
// the parts cut are the block's and every thread has its share; a block longer than that is
// finished by the next chunk.
size_t blockBytes(const char* begin, size_t bytes, unsigned count) {
    const char* lineEnd = static_cast<const char*>(memchr(begin, '\n', bytes));
    size_t line = lineEnd ? size_t(lineEnd - begin) + 1 : bytes;
    return (line * count) / 4 * 5 + kLeastPartBytes;
}

// The parts a chunk reaches, up to `count` lines: those after one that stops early are not, and
// `firstLine` says where each part's lines go in the chunk.
size_t reachedParts(const std::vector<Part>& parts, unsigned count,
                    std::vector<unsigned>& firstLine) {
    size_t reached = 0;
    unsigned lines = 0;
    while (reached < parts.size() && lines < count) {
        const Part& part = parts[reached++];
        firstLine.push_back(lines);
        lines += part.lines;
        if (part.stop != part.end) break;
    }
    return reached;
}

// One chunk: the lines held in memory, up to `count` of them. Returns how many were taken, and
// whether the chunk was taken whole, so that the next may follow.
unsigned readChunk(ModelFile& file, unsigned count, unsigned threads, const Scan& scan,
                   unsigned first, bool& whole) {
    whole = false;
    size_t left = size_t(file.size > file.bytesFetched ? file.size - file.bytesFetched : 0);
    fetchAhead(file, std::min(kChunkBytes, file.end - file.next + left + 1));
    const char* begin = file.buffer.data() + file.next;
    size_t bytes = std::min(file.end - file.next, blockBytes(begin, file.end - file.next, count));
    const char* last = static_cast<const char*>(memrchr(begin, '\n', bytes));
    if (!last) return 0;
    bytes = size_t(last + 1 - begin);
    unsigned partCount = unsigned(std::min<size_t>(threads, 1 + bytes / kLeastPartBytes));
    std::vector<Part> parts = cutIntoParts(begin, last + 1, partCount);
    runOnThreads(parts, parts.size(), [](Part& part, size_t) { countLines(part); });
    std::vector<unsigned> firstLine;
    size_t reached = reachedParts(parts, count, firstLine);
    runOnThreads(parts, reached, [&](Part& part, size_t i) {
        scanLines(part, first + firstLine[i], std::min(count - firstLine[i], part.lines), scan);
    });
    unsigned taken = 0;
    const char* past = begin;
    whole = true;
    for (size_t i = 0; i < reached && whole; ++i) {
        taken += parts[i].scanned;
        past = parts[i].scannedEnd;
        whole = parts[i].scanned == parts[i].lines && parts[i].stop == parts[i].end;
    }
    whole = whole && reached == parts.size();
    file.next = size_t(past - file.buffer.data());
    file.linesRead += taken;
    return taken;
}

} // namespace

unsigned readLinesInParallel(ModelFile& file, unsigned count,
                             bool (*scanLine)(const char* line, unsigned index, void* context),
                             void* context) {
    unsigned from = file.options.parallelLines;
    if (from == 0 || count < from || !file.options.fastScan || file.ended || file.skippingLongLine)
        return 0;
    // Asked only for a block long enough: the C library reads the count of cores from a file.
    unsigned threads = std::min(std::thread::hardware_concurrency(), kMostParts);
    if (threads < 2) return 0;
    Scan scan{scanLine, context};
    unsigned taken = 0;
    for (bool whole = true; whole && taken < count;)
        taken += readChunk(file, count - taken, threads, scan, taken, whole);
    return taken;
}
