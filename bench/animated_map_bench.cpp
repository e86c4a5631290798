// Start-up on a note skin's animated colour map of 16 frames, beside the same model naming its
// first frame alone, and beside that start-up with the other 15 images made textures in it: what
// the animated map costs beyond its frames.
#include "../scene/scene.h"
#include "../texture/texture.h"
#include "../texture/tga.h"
#include "../tools/writers/file_bytes.h"
#include "../tools/writers/ini_writer.h"
#include "../tools/writers/model_text.h"
#include "../tools/writers/tga_writer.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFrames = 16, kFrameSide = 256;

std::string frameName(int n) {
    return "frame" + std::to_string(n) + ".tga";
}

// The folder is made once per run: a square facing the camera, named twice, and 16 frames.
const std::string& animatedFolder() {
    static const std::string folder = [] {
        std::string dir = std::string(BENCH_DATA) + "/animated-map";
        mkdir(dir.c_str(), 0755);
        IniTexture ini;
        for (int n = 0; n < kFrames; ++n) {
            writeFile(dir + "/" + frameName(n),
                      pictureTga(kFrameSide, kFrameSide, 24, false, [n](int x, int y) {
                          return TgaPixel{(unsigned char)(x + n), (unsigned char)y,
                                          (unsigned char)(x ^ y), 255};
                      }));
            ini.frames.push_back(IniFrame{frameName(n), "0.05"});
        }
        ini.velocityX = 1;
        writeFile(dir + "/note.ini", animatedTextureIni(ini));
        FixtureMesh square = squareMesh(0, 0, 0, 10, 0);
        for (const char* map : {"note.ini", "frame0.tga"})
            writeFile(dir + "/" + map + ".txt",
                      modelText({square}, {FixtureMaterial{{1, 1, 1}, {0, 0, 0}, map}}));
        return dir;
    }();
    return folder;
}

// The other 15 frames made textures as the animated map makes them: decoded, uploaded, filtered.
void loadOtherFrames(GLuint* textures) {
    Report report;
    for (int n = 1; n < kFrames; ++n) {
        textures[n - 1] = loadTexture(frameName(n).c_str(), TEX_COLOUR_MAP, report);
        setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    }
}

// The window's start-up to its first frame on the model, with the other frames made textures
// beside it when asked; all released outside the timing.
void startOn(benchmark::State& state, const char* model, bool otherFrames) {
    if (chdir(animatedFolder().c_str()) != 0) state.SkipWithError("no folder");
    Scene scene;
    GLuint textures[kFrames - 1];
    for (auto _ : state) {
        initGlState();
        Report report;
        showModel(scene, ShowRequest{.path = model}, report);
        if (otherFrames) loadOtherFrames(textures);
        setProjection(scene, 250, 250);
        renderFrame(scene);
        glFinish();
        state.PauseTiming();
        releaseShownModel(scene);
        if (otherFrames) glDeleteTextures(kFrames - 1, textures);
        state.ResumeTiming();
    }
}

void BM_AnimatedMapStart(benchmark::State& state) {
    startOn(state, "note.ini.txt", false);
}

void BM_FirstFrameMapStart(benchmark::State& state) {
    startOn(state, "frame0.tga.txt", false);
}

void BM_FirstFrameAndOthersStart(benchmark::State& state) {
    startOn(state, "frame0.tga.txt", true);
}

// The other 15 frames decoded alone, and decoded and uploaded as the animated map makes them.
void BM_OtherFramesDecode(benchmark::State& state) {
    if (chdir(animatedFolder().c_str()) != 0) state.SkipWithError("no folder");
    for (auto _ : state)
        for (int n = 1; n < kFrames; ++n) {
            TgaImage image{};
            readTga(frameName(n).c_str(), image, 1);
            releaseImage(image);
        }
}

void BM_OtherFramesTextures(benchmark::State& state) {
    if (chdir(animatedFolder().c_str()) != 0) state.SkipWithError("no folder");
    GLuint textures[kFrames - 1];
    for (auto _ : state) {
        loadOtherFrames(textures);
        glFinish();
        state.PauseTiming();
        glDeleteTextures(kFrames - 1, textures);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_AnimatedMapStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameMapStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrameAndOthersStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtherFramesDecode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OtherFramesTextures)->Unit(benchmark::kMillisecond);
