// One freeglut window for the GL tests, as the viewer opens its own: double-buffered with depth.
#include "gl_helpers.h"

#include "../viewer/viewer.h"

#include <GL/glut.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

class GlWindow : public testing::Environment {
    void SetUp() override {
        int argc = 1;
        char name[] = "gl_tests";
        char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
        glutInitWindowSize(250, 250);
        glutCreateWindow("Brontavel");
    }
};

testing::Environment* const glWindow = testing::AddGlobalTestEnvironment(new GlWindow);

} // namespace

std::string showModel(const TempDir& dir, const char* model) {
    char previous[4096];
    if (!getcwd(previous, sizeof previous)) previous[0] = '\0';
    if (chdir(dir.path.c_str()) != 0) return "cannot enter " + dir.path;
    viewState = ViewState{};
    glEnable(GL_TEXTURE_2D);
    testing::internal::CaptureStdout();
    initRenderState(model);
    std::string console = testing::internal::GetCapturedStdout();
    if (chdir(previous) != 0) return console;
    onReshape(250, 250);
    return console;
}

std::vector<unsigned char> drawnFrame() {
    drawFrame();
    glFinish();
    std::vector<unsigned char> rgb(250 * 250 * 3);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 250, 250, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

Pixel framePixel(int x, int y) {
    drawFrame();
    glFinish();
    return pixelAt(x, y);
}

// Mesa's software path swaps by copying, so the back buffer still holds the last frame, while the
// front buffer of a window no event has exposed yet reads as black.
Pixel pixelAt(int x, int y) {
    unsigned char rgb[3];
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return Pixel{rgb[0], rgb[1], rgb[2]};
}
