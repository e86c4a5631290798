// A screenshot: the window's frame written as a picture into the working folder, named after the
// model.
#include "../output/output.h"
#include "window.h"

#include <GL/gl.h>

std::string takeScreenshot(Window& window, int width, int height, Report& report) {
    const Options& options = *window.options;
    renderFrame(window.scene);
    glFinish();
    std::string stem = modelName(options.models[window.shown].c_str());
    std::string path = writeNextPicture(stem, window.nextScreenshot, width, height, report);
    if (!path.empty()) addProgress(report, "Screenshot written: %s\n", path.c_str());
    return path;
}
