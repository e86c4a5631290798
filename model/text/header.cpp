// The model file's header. The exporter writes three lines, "Frames: 30", "Frame: 1" and the mesh
// count; other programs write the mesh count alone, and their files have no frames. Only the
// first layout line is looked at: the rest of the file is read by position, as ever.
#include "layout_lines.h"

#include <cstring>

namespace {

constexpr int kHeaderLines = 3;

} // namespace

bool opensWithMeshes(const char* line) {
    constexpr char kKeyword[] = "Meshes:";
    while (*line == ' ' || *line == '\t')
        ++line;
    return strncmp(line, kKeyword, sizeof kKeyword - 1) == 0;
}

unsigned headerFrameCount(const char* firstLine) {
    return opensWithMeshes(firstLine) ? 0 : scanKeywordCount(firstLine);
}

// The frames are kept for any model, though only a named one plays them: --frame is checked
// against them.
const char* readHeader(ModelFile& file, Model& model) {
    const char* line = readLine(file);
    if (!line) return nullptr;
    model.frameCount = headerFrameCount(line);
    if (opensWithMeshes(line)) return line;
    for (int i = 1; i < kHeaderLines && line; ++i)
        line = readLine(file);
    return line;
}
