// The text reader's own: the open file it walks, its line reads and number scans, and the
// sections' steps, shared by the files that read them. The file and its scans (model_file.cpp,
// line_scan.cpp) are the leaves: they call nothing of the sections back.
#pragma once

#include "../reading.h"

#include <cstdio>
#include <vector>

// The longest line the reader keeps: the rest of a longer one is passed over, never read as the
// next line. The file is read a block at a time into the buffer, which holds a block beside the
// longest line and its terminating NUL.
constexpr size_t kMaxLineLength = 64 * 1024;
constexpr size_t kReadBlockSize = 64 * 1024;

// An open model file: the reader counts lines, and once a read finds the end of the file every
// later read fails at once, so a short file stops the walk where it ends. The unread bytes are
// buffer[next, end); carriageReturn is the buffer position of the first carriage return at or
// after the line being read, `end` when there is none, or -1 when not yet looked for. The options
// say how much of the file is read (joints, normals, transparency) and who loads its colour maps;
// what the read meets goes into the report. The buffer grows only for a block read on several
// threads, which wants many lines in memory at once.
struct ModelFile {
    FILE* stream;
    const char* path;
    ReadOptions options;
    Report* report;
    long size;
    unsigned long linesRead;
    bool ended;
    bool skippingLongLine;
    long bytesFetched;
    size_t next, end;
    long carriageReturn;
    std::vector<char> buffer;
};

ModelFile openModelStream(FILE* stream, const char* path, const ReadOptions& options,
                          Report& report);
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex);
bool skipMeshNormals(ModelFile& file);
bool readMeshNormals(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex);
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex);
void copyQuotedName(const char* line, char*& destination, Report& report);
void readJoints(ModelFile& file, Model& model);

// Makes buffer[next, end) hold at least `bytes` bytes, or the rest of the file when it holds fewer.
void fetchAhead(ModelFile& file, size_t bytes);

// Reads up to `count` lines of a block on several threads, when the block is long enough to pay
// and the machine has more than one core: each line, NUL-terminated without its line end, goes to
// `scanLine` with its index in the block, from several threads at once. Stops before the first
// line a thread cannot take whole (a comment, a long line, one `scanLine` refuses, the end of the
// file) and returns how many were taken, with the file past them, so that the one-thread reading
// takes over there and every console line still comes from it.
unsigned readLinesInParallel(ModelFile& file, unsigned count,
                             bool (*scanLine)(const char* line, unsigned index, void* context),
                             void* context);

// The next line that is part of the layout, or null once the file has nothing left; from then on
// every read fails at once.
const char* nextLayoutLine(ModelFile& file);
// A read the layout needs: the end of the file here is reported, once.
const char* readLine(ModelFile& file);

// Every element takes at least one line and every line at least one byte, so a count larger than
// the bytes left (a negative count read as unsigned, say) cannot be honest: it is cut to one more
// than that, which still makes the read run into the end of the file and say so.
unsigned boundedCount(const ModelFile& file, unsigned count);

// Skips the first word of a line, as a "%s" conversion would; a word that opens with a double
// quote runs to its closing quote, so a mesh name may hold spaces.
const char* skipWord(const char* text);

// Each number line is first tried on the fast path (unless `fast` is off), for the fields up to the
// last one kept; what it does not take goes to sscanf, so the stored values are always exactly
// those of the scan format.
bool scanFast(bool fast, const char* line, const char* kinds, int* ints, float* floats);
int scanInteger(bool fast, const char* line);
unsigned scanCount(bool fast, const char* line);
// "Meshes: 7" and "Materials: 3": a keyword, then the count.
unsigned scanKeywordCount(bool fast, const char* line);

// The header: the exporter's three lines, or the mesh count line alone when the file opens with
// it. Returns the mesh count line, or null when the file ends first; the frames are read from the
// first line ("Frames: 30"), and a file without frame lines has none.
const char* readHeader(ModelFile& file, Model& model);
