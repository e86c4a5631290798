// Writes models in the MilkShape 3D ASCII layout, with their TGA colour maps:
//   make_model starship DIR [TRIANGLES]  the bundled sample, a small starship of 6056 triangles;
//                                        given a count, the same ship tessellated to about that
//   make_model pillar DIR                a tall textured cylinder that looks the same as it
//                                        spins, for tests that compare pictures
//   make_model bar DIR                   the pillar lying along x on a joint at its middle that
//                                        turns it about z by 90 degrees from frame 1 to 11 and
//                                        by 90 more to frame 21, for tests of the animation
//   make_model bob DIR                   the pillar on a joint that lifts it 6 units from frame 1
//                                        to 30: it moves as it plays but not as it spins
//   make_model floor DIR                 a flat square floor facing up, which draws nothing seen
//                                        side-on, in a file that opens with its meshes (floor.txt)
//   make_model posed DIR                 the bar on a joint with one key, at frame 1, that stands
//                                        it upright, in a file that opens with its meshes
//                                        (posed.txt), as files whose dances are kept elsewhere
//   make_model bank DIR                  an animation bank, bank.txt: no mesh, an arm of three
//                                        joints whose shoulder and elbow each turn it a quarter
//                                        turn about z from frame 1 to 21
//   make_model skinned DIR TRIANGLES     the starship at about TRIANGLES on a chain of 20 joints
//                                        that bend it over 30 frames, skinned.txt, for measuring
//                                        the posed frame
//   make_model notes DIR                 note skins: a square whose colour map is an animated
//                                        texture (.ini), in each of its kinds, sound and damaged,
//                                        with twins that name a frame shifted in the file
//   make_model textures DIR SIDE         the sample's two maps at SIDE x SIDE pixels
//   make_model huge-canvases DIR         the pillar naming each of three GIFs of a few dozen
//                                        bytes that claim 15619 x 10248 pixels, for measuring
//                                        what such a colour map costs
//   make_model obj DIR TRIANGLES         the starship as Wavefront OBJ, starship.obj, for
//                                        measuring other viewers on the same mesh
//   make_model binary KIND DIR [TRIANGLES]
//                                        the starship, pillar, bar or bank in the modeller's binary
//                                        format, KIND.ms3d, with its colour maps and its text
//                                        twin KIND-twin.txt (the same records in text); every
//                                        value is the one the text file holds, so both draw as
//                                        the text model does
//   make_model binary cut-bar DIR        the bar in the binary format, cut-bar.ms3d, its file
//                                        stopping three bytes into the vertex extras after its
//                                        joints, and its twin cut-bar-twin.txt
#include "kinds.h"

#include <cstdio>

namespace {

constexpr char kUsage[] =
    "usage: make_model starship|pillar|bar|bob|floor|posed|bank|notes|skinned|textures|obj|"
    "huge-canvases DIR [TRIANGLES|SIDE]\n"
    "       make_model binary starship|pillar|bar|cut-bar|bank DIR [TRIANGLES]\n";

// make_model binary KIND DIR [TRIANGLES]
int writeBinaryKind(const std::string& name, const std::string& dir, const char* count) {
    const Kind* kind = findBinaryKind(name, count);
    if (!kind) {
        fprintf(stderr, "make_model: no binary model %s\n", name.c_str());
        return 2;
    }
    kind->write(dir, count);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::string(argv[1]) == "binary" && argc < 4)) {
        fprintf(stderr, "%s", kUsage);
        return 2;
    }
    std::string name = argv[1];
    if (name == "binary")
        return writeBinaryKind(argv[2], std::string(argv[3]) + "/", argc > 4 ? argv[4] : nullptr);
    const Kind* kind = findKind(name, argc > 3 ? argv[3] : nullptr);
    if (!kind) {
        fprintf(stderr, "make_model: unknown model %s\n", name.c_str());
        return 2;
    }
    kind->write(std::string(argv[2]) + "/", argc > 3 ? argv[3] : nullptr);
    return 0;
}
