// The window's title: the program, and the model shown among the command line's, by its path
// below the folder it came from, as files that share a name are told apart by their folders.
#include "window.h"

std::string windowTitle(const Options& options, size_t index) {
    if (options.models.empty()) return "Brontavel";
    std::string title = std::string("Brontavel - ") + pathBelowFolder(options, index);
    size_t count = options.models.size();
    if (count > 1) title += " (" + std::to_string(index + 1) + "/" + std::to_string(count) + ")";
    return title;
}

// A speed below 1 is a whole fraction: 1/2, 1/4, 1/8.
std::string shownTitle(const Window& window) {
    std::string title = windowTitle(*window.options, window.shown);
    double speed = window.scene.playback.speed;
    if (speed > 1) title += " at " + std::to_string(int(speed)) + "x speed";
    if (speed < 1) title += " at 1/" + std::to_string(int(1 / speed)) + " speed";
    return title;
}
