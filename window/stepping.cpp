// The window's walk through the command line's models: one shown at a time, the next or the one
// before on a key, round from the last to the first; a model that cannot be shown is passed by.
#include "window.h"

namespace {

// A model starts as at start-up, but for the view's turn, the texturing and a drag under way:
// framed on its own, at the zoom of its framing, at frame 1 playing or paused at --frame F. What
// it said as it was read is said once it is known to hold the frame asked for.
Walk showListed(Window& window, size_t index, std::string& usage) {
    const Options& options = *window.options;
    const char* model = options.models[index].c_str();
    bool quiet = quietConsole(options);
    std::string owner = lineOwner(options, index);
    Report report;
    ShowRequest request{
        .path = model, .framesPerSecond = options.framesPerSecond, .recordLater = true};
    if (showModel(window.scene, request, report) != LoadStatus::loaded) {
        printReport(report, quiet, owner);
        return Walk::none;
    }
    bool holds = holdsStartFrame(options, model, window.scene.model.frameCount, report, usage);
    if (!usage.empty()) {
        releaseShownModel(window.scene);
        return Walk::usageError;
    }
    printReport(report, quiet, owner);
    if (!holds) {
        releaseShownModel(window.scene);
        return Walk::none;
    }
    startPose(window.scene, options.frame);
    return Walk::shown;
}

} // namespace

Walk showFrom(Window& window, size_t start, int direction, std::string& usage) {
    size_t count = window.options->models.size();
    for (size_t k = 0; k < count; ++k) {
        size_t index = direction > 0 ? (start + k) % count : (start + count - k) % count;
        Walk walk = showListed(window, index, usage);
        if (walk == Walk::shown) window.shown = index;
        if (walk != Walk::none) return walk;
    }
    return Walk::none;
}

Walk stepModels(Window& window, int direction, std::string& usage) {
    size_t count = window.options->models.size();
    size_t next = (direction > 0 ? window.shown + 1 : window.shown + count - 1) % count;
    return showFrom(window, next, direction, usage);
}
