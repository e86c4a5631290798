// Brontavel: shows "enterprise.txt" from the working directory, or the models named on the command
// line, each framed to fit the window, lit and slowly spinning; or draws them into pictures and
// clips without a display.
#include "../window/window.h"
#include "app.h"

#include <cstdio>

int main(int argc, char** argv) {
    // Progress lines show as they happen, also when the console is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    return runBrontavel(argc, argv, runWindow);
}
