// The model file's header. The exporter writes three lines, "Frames: 30", "Frame: 1" and the mesh
// count; other programs write the mesh count alone, and their files have no frames. Only the
// first layout line is looked at: the rest of the file is read by position, as ever.
#include "text_sections.h"

#include <cstring>

namespace {

constexpr int kHeaderLines = 3;

bool beginsWith(const char* line, const char* keyword) {
    while (*line == ' ' || *line == '\t')
        ++line;
    return strncmp(line, keyword, strlen(keyword)) == 0;
}

bool opensWithMeshes(const char* line) {
    return beginsWith(line, "Meshes:");
}

// The frames a header gives, from its first layout line.
unsigned headerFrameCount(bool fast, const char* firstLine) {
    return opensWithMeshes(firstLine) ? 0 : scanKeywordCount(fast, firstLine);
}

} // namespace

// The only two ways a file of the text layout opens; the first line of any other file is taken
// as the frame line by the reader, but a folder's files are not all models.
bool opensAsTextModel(FILE* stream) {
    Report unread;
    ModelFile file = openModelStream(stream, "", ReadOptions{}, unread);
    const char* line = nextLayoutLine(file);
    bool model = line && (beginsWith(line, "Frames:") || opensWithMeshes(line));
    rewind(stream);
    return model;
}

// The frames are kept for any model, though only one read with its joints plays them: --frame is
// checked against them.
const char* readHeader(ModelFile& file, Model& model) {
    const char* line = readLine(file);
    if (!line) return nullptr;
    model.frameCount = headerFrameCount(file.options.fastScan, line);
    if (opensWithMeshes(line)) return line;
    for (int i = 1; i < kHeaderLines && line; ++i)
        line = readLine(file);
    return line;
}
