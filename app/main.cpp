// Brontavel: shows "enterprise.txt" from the working directory, or the models named on the command
// line, each framed to fit the window, lit and slowly spinning; or draws them into pictures and
// clips without a display.
#include "../listing/listing.h"
#include "../output/output.h"
#include "../window/window.h"
#include "app.h"

#include <cstdio>
#include <cstring>

namespace {

// A path that ends in a slash, or names a folder, is a folder of pictures.
bool namesFolder(const char* path) {
    return path[strlen(path) - 1] == '/' || isFolder(path);
}

int usageError(const std::string& line) {
    printUsageError(line);
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    // Progress lines show as they happen, also when the console is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    CommandLine line = parseArguments(argc, argv);
    if (line.request == Request::help) printUsage();
    if (line.request == Request::version) printVersion();
    if (line.request == Request::usageError) return usageError(line.usageError);
    if (line.request != Request::run) return 0;
    Options& options = line.options;
    options.outputFolder = options.output && namesFolder(options.output);
    std::string refused = checkOutputRequest(options);
    if (!refused.empty()) return usageError(refused);
    int status = 0;
    if (!takeModels(options, line.named, status)) return status;
    if (options.info) return printInfo(options);
    if (options.output) return makeOutput(options);
    return runWindow(argv[0], options);
}
