// Brontavel: shows "enterprise.txt" from the working directory, or the model named on the command
// line framed to fit the window, lit and slowly spinning; or draws its first frame into a picture.
#include "viewer.h"

#include <cstdio>

int main(int argc, char** argv) {
    Options options = parseArguments(argc, argv);
    // Progress lines show as they happen, also when the console is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    if (options.output) return makePicture(options);
    return runWindow(argv[0], options);
}
