// libFuzzer target: any bytes as a text model, its blocks read on several threads with every block
// split, beside the one-thread reading; a record, a console line or the damaged mark that differs
// aborts. Both ways of reading run, the built-in model's and a named model's.
#include "../model/load/load.h"
#include "../tests/unit/recording_loader.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// The model's arrays are released by compareReads through freeModelData, once both reads have been
// compared.
struct Read {
    Model model{};
    std::string console;
    bool damaged;
};

// A parallelLines of 1 has every block split, and 0 keeps the reading on one thread; all else is
// the same for both reads.
Read readWith(const uint8_t* data, size_t size, bool named, unsigned parallelLines) {
    Read read;
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    // With no stream there would be nothing to compare, so this aborts instead of passing for an
    // empty model.
    if (!stream) abort();
    // The recorded calls are shared by all reads, so each read starts with none.
    colourMapCalls.clear();
    ReadOptions options = named ? wholeRead(recordColourMap) : builtInRead(recordColourMap);
    options.parallelLines = parallelLines;
    Report report;
    readModelStream(stream, "fuzz.txt", options, read.model, report);
    fclose(stream);
    read.console = reportText(report);
    read.damaged = report.damaged;
    return read;
}

// An array present on one side only is a difference. The rest is compared byte by byte, so equal
// NaN bits match while 0 and -0 do not.
template <typename T> void requireSame(const T* a, const T* b, unsigned count) {
    if ((a == nullptr) != (b == nullptr)) abort();
    if (a && count && memcmp(a, b, count * sizeof(T)) != 0) abort();
}

void requireSameMeshes(const Model& a, const Model& b) {
    if (a.meshCount != b.meshCount) abort();
    for (unsigned i = 0; i < a.meshCount; ++i) {
        const Mesh &x = a.meshes[i], &y = b.meshes[i];
        // The counts must agree first, since x's counts also bound what is read from y's arrays
        // below.
        if (x.vertexCount != y.vertexCount || x.triangleCount != y.triangleCount ||
            x.normalCount != y.normalCount || x.materialIndex != y.materialIndex)
            abort();
        requireSame(x.vertices, y.vertices, x.vertexCount);
        requireSame(x.texCoords, y.texCoords, x.vertexCount);
        requireSame(x.vertexNormals, y.vertexNormals, x.vertexCount);
        requireSame(x.vertexJoints, y.vertexJoints, x.vertexCount);
        requireSame(x.triangles, y.triangles, x.triangleCount);
        requireSame(x.faceNormals, y.faceNormals, x.triangleCount);
        requireSame(x.cornerNormals, y.cornerNormals, x.triangleCount);
        requireSame(x.normals, y.normals, x.normalCount);
    }
    if (a.materialCount != b.materialCount || a.jointCount != b.jointCount) abort();
}

void compareReads(const uint8_t* data, size_t size, bool named) {
    Read split = readWith(data, size, named, 1);
    Read one = readWith(data, size, named, 0);
    if (split.console != one.console || split.damaged != one.damaged) abort();
    requireSameMeshes(split.model, one.model);
    // Takes whatever freeing reports; both consoles were already captured and compared.
    Report released;
    freeModelData(split.model, released);
    freeModelData(one.model, released);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    compareReads(data, size, false);
    compareReads(data, size, true);
    return 0;
}
