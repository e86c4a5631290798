// Start-up GL state, the frame and the projection.
#include "viewer.h"

#include "../model/model.h"

#include <GL/glu.h>
#include <GL/glut.h>

ViewState viewState;

namespace {

const GLfloat kSceneAmbient[4] = {0.45f, 0.40f, 0.40f, 1.0f};
const GLfloat kLightDiffuse[4] = {0.70f, 0.60f, 0.60f, 1.0f};
const GLfloat kLightPosition[4] = {20, 10, 0, 1};

} // namespace

void initRenderState() {
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_LIGHTING);
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, kSceneAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kLightDiffuse);
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
    glEnable(GL_LIGHT0);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    // Mesa does not re-apply the tracked material when glPopAttrib restores the current colour,
    // and takes a following glColor of that same colour as no change: a white mesh after a red
    // one would come out red. Every mesh's colour has alpha 1, so from (0, 0, 0, 0) each one
    // differs from the restored colour and takes effect.
    glColor4f(0, 0, 0, 0);
    glEnable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glClearColor(0, 0, 0, 0);
    buildModelList(viewState.modelList, "enterprise.txt");
}

// The model-view matrix is the identity here (onReshape left it so, the last frame's pop restored
// it), so the light is placed in eye space and stays put while the model turns.
void drawFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
    glPushMatrix();
    glTranslatef(0, 0, viewState.zoomZ);
    glRotatef(viewState.pitchDeg, 1, 0, 0);
    glRotatef(viewState.yawDeg, 0, 1, 0);
    glCallList(viewState.modelList);
    glPopMatrix();
    glutSwapBuffers();
}

void onReshape(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    double aspect = height == 0 ? double(width) : double(width) / double(height);
    gluPerspective(45.0, aspect, 1.0, 2000.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
