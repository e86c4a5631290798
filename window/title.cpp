// The window's title: the program, and the model shown among the command line's.
#include "window.h"

std::string windowTitle(const Options& options, size_t index) {
    if (options.models.empty()) return "Brontavel";
    std::string title = std::string("Brontavel - ") + fileName(options.models[index].c_str());
    size_t count = options.models.size();
    if (count > 1) title += " (" + std::to_string(index + 1) + "/" + std::to_string(count) + ")";
    return title;
}
