// Start-up GL state, the frame and the projection.
#include "viewer.h"

#include <GL/glu.h>
#include <cmath>
#include <cstdlib>

ViewState viewState;
DrawnModel drawnModel;
Animation& animation = drawnModel.animation;

namespace {

const GLfloat kSceneAmbient[4] = {0.45f, 0.40f, 0.40f, 1.0f};
const GLfloat kLightDiffuse[4] = {0.70f, 0.60f, 0.60f, 1.0f};
const GLfloat kLightPosition[4] = {20, 10, 0, 1};

// The light's place scales with the view, so a framed model is lit from where the sample is.
void placeLight() {
    float s = viewState.framing.scale;
    const GLfloat position[4] = {kLightPosition[0] * s, kLightPosition[1] * s,
                                 kLightPosition[2] * s, kLightPosition[3]};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

// After every opaque mesh: the see-through ones of the list, then those that move, unsorted.
void drawSeeThrough() {
    bool moving = holdsSeeThrough(drawnModel);
    if (viewState.seeThroughList == 0 && !moving) return;
    beginSeeThrough();
    if (viewState.seeThroughList != 0) glCallList(viewState.seeThroughList);
    if (moving) drawAnimation(drawnModel, true);
    endSeeThrough();
}

} // namespace

// The bounding sphere sits at the camera distance, so it stays inside the 45-degree view however
// the model turns about its centre; its radius is kFill of the widest sphere the view holds
// there, which leaves a margin of about 14 pixels in a 250-pixel window. A model without extent,
// or one too large or not finite, keeps the built-in lengths.
Framing frameModel(const ModelExtent& extent) {
    constexpr double kFill = 0.9, kPi = 3.14159265358979323846;
    const Vector3& c = extent.centre;
    Framing framing{{0, 0, 0}, 1};
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(c.z)) return framing;
    framing.centre = c;
    double widest = kCameraDistance * std::sin(kFieldOfView / 2 * kPi / 180);
    float scale = float(extent.radius / (kFill * widest));
    if (scale > 0 && std::isfinite(float(scale * kFarPlane))) framing.scale = scale;
    return framing;
}

void initGlState() {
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
    // one would come out red. Every mesh drawn has an alpha above 0 (one of transparency 0 draws
    // nothing), so from (0, 0, 0, 0) each one differs from the restored colour and takes effect.
    glColor4f(0, 0, 0, 0);
    glEnable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glClearColor(0, 0, 0, 0);
}

bool initRenderState(const char* modelPath, const Options* picture) {
    initGlState();
    return showModel(modelPath, picture);
}

// The model-view matrix is the identity here (onReshape left it so, the last frame's pop restored
// it), so the light is placed in eye space and stays put while the model turns. A framed model
// turns about its own centre; the built-in view makes no such move.
void renderFrame() {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    placeLight();
    glPushMatrix();
    glTranslatef(0, 0, viewState.zoomZ);
    glRotatef(viewState.pitchDeg, 1, 0, 0);
    glRotatef(viewState.yawDeg, 0, 1, 0);
    const Vector3& c = viewState.framing.centre;
    if (c.x != 0 || c.y != 0 || c.z != 0) glTranslatef(-c.x, -c.y, -c.z);
    glCallList(viewState.modelList);
    if (animation.meshCount > 0) {
        poseAnimation(animation, viewState.frame);
        drawAnimation(drawnModel, false);
    }
    drawSeeThrough();
    glPopMatrix();
}

void onReshape(int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    double aspect = height == 0 ? double(width) : double(width) / double(height);
    double s = viewState.framing.scale;
    gluPerspective(kFieldOfView, aspect, kNearPlane * s, kFarPlane * s);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
