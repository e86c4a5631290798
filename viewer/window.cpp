// The window: the toolkit's double-buffered window, its handlers, and the loop that shows frames.
#include "viewer.h"

#include <GL/glut.h>
#include <cstring>
#include <string>

namespace {

std::string windowTitle(const char* model) {
    if (!model) return "Brontavel";
    const char* slash = strrchr(model, '/');
    return std::string("Brontavel - ") + (slash ? slash + 1 : model);
}

} // namespace

// The display handler: the animation moved on to now, the frame, then the toolkit's swap.
void drawFrame() {
    advanceAnimation(glutGet(GLUT_ELAPSED_TIME));
    renderFrame();
    glutSwapBuffers();
}

int runWindow(char* programName, const Options& options) {
    // The command line is not the toolkit's: it sees only the program name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {programName, nullptr};
    glutInit(&toolkitArgc, toolkitArgv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(250, 250);
    glutCreateWindow(windowTitle(options.model).c_str());
    initRenderState(options.model);
    startView(options);
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutKeyboardFunc(onKeyboard);
    glutDisplayFunc(drawFrame);
    glutIdleFunc(onIdle);
    glutMainLoop();
    return 0;
}
