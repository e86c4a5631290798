// The note skins: two striped frames, the .ini files that animate them, models naming each, and
// twins that name a frame with their texture coordinates shifted as the .ini shifts them.
#include "notes.h"

#include "../writers/file_bytes.h"
#include "../writers/ini_writer.h"
#include "../writers/model_text.h"
#include "../writers/tga_writer.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// Every column its own colour, so that a shift of one texel (1/16) shows.
std::string stripes(int seed) {
    return pictureTga(16, 16, 24, false, [seed](int x, int y) {
        return TgaPixel{(unsigned char)(15 * x + seed), (unsigned char)(220 - 12 * x + 4 * y),
                        (unsigned char)(seed * 2 + 8 * y), 255};
    });
}

void write(const std::string& path, const std::string& bytes) {
    if (writeFile(path, bytes)) return;
    perror(path.c_str());
    exit(1);
}

void writeSquare(const std::string& path, const std::string& map, float su = 0, float sv = 0) {
    FixtureMesh square = squareMesh(0, 0, 0, 10, 0);
    for (auto& vertex : square.vertices) {
        vertex[3] += su;
        vertex[4] += sv;
    }
    write(path, modelText({square}, {FixtureMaterial{{1, 1, 1}, {0, 0, 0}, map}}));
}

// A twin: the model naming a frame, shifted as the .ini is at some time.
struct Twin {
    const char* name;
    const char* frame;
    float su, sv;
};

struct Note {
    const char* name;
    IniTexture ini;
    std::vector<Twin> twins;
};

// frames: a, then b, half a second each; scroll: a for 1 s, moving 0.5 across in it; offset: a
// shifted by (0.25, 0.5); translates: a shifted by 0.125 across, then b by (0.5, 0.25).
std::vector<Note> soundNotes() {
    IniTexture frames;
    frames.frames = {IniFrame{"a.tga", "0.5"}, IniFrame{"b.tga", "0.5"}};
    IniTexture scroll;
    scroll.frames = {IniFrame{"a.tga", "1"}};
    scroll.velocityX = 0.5f;
    IniTexture offset;
    offset.frames = {IniFrame{"a.tga", "1"}};
    offset.offsetX = 0.25f;
    offset.offsetY = 0.5f;
    IniTexture translates;
    translates.frames = {IniFrame{"a.tga", "0.5", 0.125f, 0},
                         IniFrame{"b.tga", "0.5", 0.5f, 0.25f}};
    return {
        {"frames", frames, {{"start", "a", 0, 0}, {"half", "b", 0, 0}}},
        {"scroll", scroll, {{"start", "a", 0, 0}, {"quarter", "a", 0.125f, 0}}},
        {"offset", offset, {{"start", "a", 0.25f, 0.5f}}},
        {"translates", translates, {{"start", "a", 0.125f, 0}, {"half", "b", 0.5f, 0.25f}}},
    };
}

// missing: its first frame is not there; no-delay: a frame without its delay; damaged: the first
// bytes of an image.
void writeDamagedNotes(const std::string& dir) {
    IniTexture missing;
    missing.frames = {IniFrame{"gone.tga"}, IniFrame{"a.tga"}};
    write(dir + "tex/missing.ini", animatedTextureIni(missing));
    IniTexture noDelay;
    noDelay.frames = {IniFrame{"a.tga", ""}};
    write(dir + "tex/no-delay.ini", animatedTextureIni(noDelay));
    write(dir + "tex/damaged.ini", stripes(3).substr(0, 60));
    for (const char* name : {"missing", "no-delay", "damaged"})
        writeSquare(dir + "note-" + name + ".txt", std::string("tex\\") + name + ".ini");
}

} // namespace

// A twin is note-NAME-TIME.txt: "start" at 0 s, "quarter" at 0.25 s, "half" at 0.5 s.
void writeNoteSkins(const std::string& dir) {
    mkdir((dir + "tex").c_str(), 0755);
    write(dir + "tex/a.tga", stripes(20));
    write(dir + "tex/b.tga", stripes(120));
    for (const Note& note : soundNotes()) {
        write(dir + "tex/" + note.name + ".ini", animatedTextureIni(note.ini));
        writeSquare(dir + "note-" + note.name + ".txt", std::string("tex\\") + note.name + ".ini");
        for (const Twin& twin : note.twins)
            writeSquare(dir + "note-" + note.name + "-" + twin.name + ".txt",
                        std::string("tex/") + twin.frame + ".tga", twin.su, twin.sv);
    }
    writeDamagedNotes(dir);
    writeSquare(dir + "note-checker.txt", "tex/none.tga");
}
