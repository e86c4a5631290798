// The GL state frames are drawn in, the frame and the projection.
#include "scene.h"

#include <GL/glu.h>

namespace {

const GLfloat kSceneAmbient[4] = {0.45f, 0.40f, 0.40f, 1.0f};
const GLfloat kLightDiffuse[4] = {0.70f, 0.60f, 0.60f, 1.0f};
const GLfloat kLightPosition[4] = {20, 10, 0, 1};

// The light's place scales with the view, so a framed model is lit from where the sample is.
void placeLight(const Camera& camera) {
    float s = camera.framing.scale;
    const GLfloat position[4] = {kLightPosition[0] * s, kLightPosition[1] * s,
                                 kLightPosition[2] * s, kLightPosition[3]};
    glLightfv(GL_LIGHT0, GL_POSITION, position);
}

// After every opaque mesh: the see-through ones of the list, then those that move, unsorted.
void drawSeeThrough(const DrawnModel& drawn) {
    bool moving = holdsSeeThrough(drawn);
    bool still = holdsStillSeeThrough(drawn);
    if (!still && !moving) return;
    beginSeeThrough();
    if (still) drawStill(drawn, true);
    if (moving) drawAnimation(drawn, true);
    endSeeThrough();
}

// The meshes' colour is their material's, taken as it stands: no light, no colour map.
void beginWireframe() {
    glPushAttrib(GL_ENABLE_BIT | GL_POLYGON_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
}

} // namespace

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

// The model-view matrix is the identity here (setProjection left it so, the last frame's pop
// restored it), so the light is placed in eye space and stays put while the model turns. A framed
// model turns about its own centre; the built-in view makes no such move.
void renderFrame(Scene& scene) {
    const Camera& camera = scene.camera;
    DrawnModel& drawn = scene.model;
    const Background& b = scene.background;
    glClearColor(b.red, b.green, b.blue, b.alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    showMapsAt(drawn.animatedMaps, scene.playback.mapSeconds);
    placeLight(camera);
    glPushMatrix();
    glTranslatef(0, 0, camera.zoomZ);
    glRotatef(camera.pitchDeg, 1, 0, 0);
    glRotatef(camera.yawDeg, 0, 1, 0);
    const Vector3& c = camera.framing.centre;
    if (c.x != 0 || c.y != 0 || c.z != 0) glTranslatef(-c.x, -c.y, -c.z);
    if (scene.wireframe) beginWireframe();
    drawStill(drawn, false);
    if (posesPoints(drawn.animation)) {
        poseAnimation(drawn.animation, scene.playback.frame);
        drawAnimation(drawn, false);
        drawSkeleton(drawn.animation);
    }
    drawSeeThrough(drawn);
    if (scene.wireframe) glPopAttrib();
    glPopMatrix();
}

Background opaqueBackground(unsigned char red, unsigned char green, unsigned char blue) {
    return Background{red / 255.0f, green / 255.0f, blue / 255.0f, 1};
}

void setProjection(const Scene& scene, int width, int height) {
    glViewport(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    double aspect = height == 0 ? double(width) : double(width) / double(height);
    double s = scene.camera.framing.scale;
    gluPerspective(kFieldOfView, aspect, kNearPlane * s, kFarPlane * s);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}
