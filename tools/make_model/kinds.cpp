/*
 * Turns a model's name into the function that writes its files. Two tables, one for the plain
 * kinds and one for the binary ones, pair a name with a writer; a lookup returns the matching row,
 * and its caller then runs write with the directory and the optional count. Writers bring together
 * shapes, materials, joints and maps made elsewhere. File names are appended straight to dir, so
 * dir must already end in '/'.
 */
#include "kinds.h"

#include "binary_model.h"
#include "maps.h"
#include "notes.h"
#include "obj.h"
#include "shapes.h"
#include "text_model.h"

#include "../writers/file_bytes.h"
#include "../writers/hostile_gifs.h"

#include <cstdlib>

namespace {

// Null picks the fallback, so a starship without a count has 6056 triangles. Text that is no
// number gives 0 from atoi, not the fallback, and starship then uses its minimum of 3 rings or
// segments throughout.
int trianglesOr(const char* count, int otherwise) {
    return count ? atoi(count) : otherwise;
}

void writeStarship(const std::string& dir, const char* count) {
    writeTextModel(dir + "enterprise.txt", starship(trianglesOr(count, kSampleTriangles)),
                   kStarshipMaterials);
    writeStarshipMaps(dir);
}

// atoi needs a non-null count; the row in kKinds sets needsCount, so the lookup does not hand this
// writer out without one.
void writeObjStarship(const std::string& dir, const char* count) {
    writeObj(dir + "starship.obj", starship(atoi(count)));
}

// The argument serves twice, as the side in pixels and as text in the file names: "064" draws 64 x
// 64 pixels into hull-064.tga.
void writeTextures(const std::string& dir, const char* count) {
    writeStarshipMapsAt(dir, atoi(count), count);
}

// Writes to the same enterprise.txt as the starship kind, so the two need separate directories to
// exist side by side.
void writePillar(const std::string& dir, const char*) {
    writeTextModel(dir + "enterprise.txt", pillar(), kPillarMaterials);
    writePillarMap(dir);
}

void writeSkinned(const std::string& dir, const char* count) {
    double front = 0, length = 0;
    // This call fills front and length, so it must come before skinJoints, which lays its chain
    // over the same stretch of the ship that the vertices were sliced by.
    std::vector<Mesh> meshes = skinnedStarship(atoi(count), front, length);
    writeTextModel(dir + "skinned.txt", meshes, kStarshipMaterials, kFrames,
                   skinJoints(front, length));
    writeStarshipMaps(dir);
}

void writeBob(const std::string& dir, const char*) {
    writeTextModel(dir + "bob.txt", bob(), kPillarMaterials, kFrames, kBobJoints);
    writePillarMap(dir);
}

void writeBar(const std::string& dir, const char*) {
    writeTextModel(dir + "bar.txt", bar(), kPillarMaterials, kBarFrames, kBarJoints);
    writePillarMap(dir);
}

void writeFloor(const std::string& dir, const char*) {
    writeTextModel(dir + "floor.txt", floorMesh(), kPillarMaterials, kNoFrameLines);
    writePillarMap(dir);
}

void writePosed(const std::string& dir, const char*) {
    // The same mesh as the bar kind, but with the single-key joints and no frame lines.
    writeTextModel(dir + "posed.txt", bar(), kPillarMaterials, kNoFrameLines, kPosedJoints);
    writePillarMap(dir);
}

// Joints and keys, no mesh and no material.
void writeBank(const std::string& dir, const char*) {
    // No map is written, since without materials nothing names one. The arm's last keys are at
    // frame 21, which kBarFrames covers.
    writeTextModel(dir + "bank.txt", {}, {}, kBarFrames, kArmJoints);
}

void writeNotes(const std::string& dir, const char*) {
    writeNoteSkins(dir);
}

// The pillar, its colour map each of the GIFs that claim a huge canvas in turn: pillar-NAME.txt
// names NAME.gif.
void writeHugeCanvases(const std::string& dir, const char*) {
    for (HugeCanvas shape : kHugeCanvases) {
        std::string name = hugeCanvasName(shape);
        // A copy, because the shared list is const and each turn of the loop puts its own GIF name
        // into the materials.
        std::vector<Material> materials = kPillarMaterials;
        for (Material& material : materials)
            material.colourMap = name + ".gif";
        writeTextModel(dir + "pillar-" + name + ".txt", pillar(), materials);
        writeFile(dir + name + ".gif", hugeCanvasGif(shape));
    }
}

// needsCount is true for the writers that pass count straight to atoi. The starship leaves it
// false because trianglesOr copes with null. A new kind must follow the same rule.
const Kind kKinds[] = {
    {"starship", false, writeStarship},
    {"obj", true, writeObjStarship},
    {"textures", true, writeTextures},
    {"pillar", false, writePillar},
    {"skinned", true, writeSkinned},
    {"bob", false, writeBob},
    {"bar", false, writeBar},
    {"floor", false, writeFloor},
    {"posed", false, writePosed},
    {"notes", false, writeNotes},
    {"huge-canvases", false, writeHugeCanvases},
    {"bank", false, writeBank},
};

void writeBinaryStarship(const std::string& dir, const char* count) {
    // The directory and the bare name go in separately, since more than one file name is built
    // from them.
    writeBinaryModel(dir, "starship", starship(trianglesOr(count, kSampleTriangles)),
                     kStarshipMaterials);
    writeStarshipMaps(dir);
}

void writeBinaryPillar(const std::string& dir, const char*) {
    writeBinaryModel(dir, "pillar", pillar(), kPillarMaterials);
    writePillarMap(dir);
}

void writeBinaryBar(const std::string& dir, const char*) {
    writeBinaryModel(dir, "bar", bar(), kPillarMaterials, kBarFrames, kBarJoints);
    writePillarMap(dir);
}

// The bar with its file cut three bytes into the vertex extras after its joints.
void writeCutBar(const std::string& dir, const char*) {
    writeBinaryModel(dir, "cut-bar", bar(), kPillarMaterials, kBarFrames, kBarJoints, 3);
    writePillarMap(dir);
}

void writeBinaryBank(const std::string& dir, const char*) {
    writeBinaryModel(dir, "bank", {}, {}, kBarFrames, kArmJoints);
}

const Kind kBinaryKinds[] = {
    {"starship", false, writeBinaryStarship},
    {"pillar", false, writeBinaryPillar},
    {"bar", false, writeBinaryBar},
    {"cut-bar", false, writeCutBar},
    {"bank", false, writeBinaryBank},
};

// Taking the array by reference lets N follow each table's length, so a row can be added without
// an end marker or a count to update.
template <size_t N>
const Kind* find(const Kind (&kinds)[N], const std::string& name, const char* count) {
    // A row matches only if its need for a count is met: "obj" with a null count passes over its
    // row and ends at nullptr, just like an unknown name. The pointer returned is into a static
    // table, so the caller must not free it.
    for (const Kind& kind : kinds)
        if (name == kind.name && (count || !kind.needsCount)) return &kind;
    return nullptr;
}

} // namespace

const Kind* findKind(const std::string& name, const char* count) {
    return find(kKinds, name, count);
}

const Kind* findBinaryKind(const std::string& name, const char* count) {
    return find(kBinaryKinds, name, count);
}
