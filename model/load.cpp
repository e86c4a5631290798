// The load of a model: its file read into the records, its extent and its moving part taken,
// the rest recorded into the display list, and the records released.
#include "model.h"

#include "animation.h"
#include "layout_lines.h"

#include <cstdio>
#include <cstdlib>

void buildModelList(GLuint& listVariable, const char* path, NamedModel* named) {
    FILE* stream = openModelFile(path);
    if (!stream) {
        printf("File Not Found : %s\n", path);
        exit(1);
    }
    Model model{};
    readModelStream(stream, path, named != nullptr, model);
    fclose(stream);
    if (named) {
        named->extent = computeExtent(model);
        takeAnimation(model, *named->animation);
        compileModelList(model, listVariable, &named->seeThroughList);
    } else {
        compileModelList(model, listVariable);
    }
    freeModelData(model);
}

void readModelStream(FILE* stream, const char* path, bool named, Model& model) {
    if (named && isBinaryModel(stream)) return readBinaryModel(stream, path, model);
    ModelFile file = openModelStream(stream, path);
    file.named = named;
    readModel(file, model);
}

// The first line of the header, "Frames: 30" (0 when the file has none, or opens with its
// meshes), or a named binary file's total frames; false for a file that cannot be read.
bool readFrameCount(const char* path, unsigned& frames, bool named) {
    FILE* stream = openModelFile(path);
    if (!stream) return false;
    if (named && isBinaryModel(stream)) {
        frames = binaryFrameCount(stream);
        fclose(stream);
        return true;
    }
    ModelFile file = openModelStream(stream, path);
    const char* line = nextLayoutLine(file);
    frames = line ? headerFrameCount(line) : 0;
    fclose(stream);
    return true;
}
