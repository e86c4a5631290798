// One offscreen GL context for the GL tests, made as the pictures make theirs: EGL on Mesa's
// surfaceless platform, with the window's depth buffer, and no X server.
#include "../../output/output.h"
#include "gl_helpers.h"

#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

Window window;

class GlContext : public testing::Environment {
    void SetUp() override {
        context = std::make_unique<OffscreenContext>(250, 250);
        ASSERT_TRUE(context->made()) << context->problem;
        initGlState();
    }
    void TearDown() override {
        releaseShownModel(window.scene);
        context.reset();
    }
    std::unique_ptr<OffscreenContext> context;
};

testing::Environment* const glContext = testing::AddGlobalTestEnvironment(new GlContext);

} // namespace

Window& testWindow() {
    return window;
}

std::string showIn(const TempDir& dir, const char* model) {
    char previous[4096];
    if (!getcwd(previous, sizeof previous)) previous[0] = '\0';
    if (chdir(dir.path.c_str()) != 0) return "cannot enter " + dir.path;
    releaseShownModel(window.scene);
    window = Window{};
    initGlState();
    Report report;
    showModel(window.scene,
              model ? ShowRequest{.path = model}
                    : ShowRequest{.path = kBuiltInModel, .builtIn = true},
              report);
    std::string console = reportText(report);
    if (chdir(previous) != 0) return console;
    setProjection(window.scene, 250, 250);
    return console;
}

std::vector<unsigned char> drawnFrame() {
    renderFrame(window.scene);
    glFinish();
    std::vector<unsigned char> rgb(250 * 250 * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 250, 250, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

Pixel framePixel(int x, int y) {
    renderFrame(window.scene);
    glFinish();
    return pixelAt(x, y);
}

// The pbuffer holds the last frame drawn until the next one is.
Pixel pixelAt(int x, int y) {
    unsigned char rgb[3];
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return Pixel{rgb[0], rgb[1], rgb[2]};
}
