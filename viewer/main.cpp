// Brontavel: shows "enterprise.txt" from the working directory, lit and slowly spinning.
#include "viewer.h"

#include <GL/glut.h>
#include <cstdio>

int main(int, char** argv) {
    // The command line is not the viewer's: the toolkit sees only the program name.
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    glutInit(&toolkitArgc, toolkitArgv);
    // Progress lines show as they happen, also when the console is a pipe.
    setvbuf(stdout, nullptr, _IOLBF, 0);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(250, 250);
    glutCreateWindow("Brontavel");
    initRenderState();
    glutReshapeFunc(onReshape);
    glutMouseFunc(onMouse);
    glutMotionFunc(onMotion);
    glutKeyboardFunc(onKeyboard);
    glutDisplayFunc(drawFrame);
    glutIdleFunc(onIdle);
    glutMainLoop();
    return 0;
}
