// Brontavel: shows "enterprise.txt" from the working directory, or the models named on the command
// line, each framed to fit the window, lit and slowly spinning; or draws their first frames into
// pictures.
#include "viewer.h"

#include <cstdio>

int main(int argc, char** argv) {
    Options options = parseArguments(argc, argv);
    // Progress lines show as they happen, also when the console is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options.info) return printInfo(options);
    if (options.output) return options.outputFolder ? makePictures(options) : makePicture(options);
    return runWindow(argv[0], options);
}
