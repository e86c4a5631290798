// View control: the drag state machine, the idle spin, the keys, and the projection.
#include "../../window/window.h"
#include "gl_helpers.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Buttons and states share numbers, kLeft and kDown both being 0, so arguments given to press in
// the wrong order would still compile.
enum { kLeft = 0, kMiddle = 1, kRight = 2, kDown = 0, kUp = 1 };

class View : public testing::Test {
  protected:
    // The GL state outlives a test while each Window is new and starts with texturing on, so the
    // two are brought into step here.
    void SetUp() override { glEnable(GL_TEXTURE_2D); }
    Window window;
    // References into window, so assigning Camera{} to camera resets the camera the window itself
    // uses.
    Drag& drag = window.drag;
    Camera& camera = window.scene.camera;
    void press(int button, int state, int x, int y) { pressButton(drag, button, state, x, y); }
    void move(int x, int y) { dragTo(drag, camera, x, y); }
};

} // namespace

TEST_F(View, LeftDragTurnsByOneDegreePerPixelInOneStepOrMany) {
    press(kLeft, kDown, 5, 5);
    move(15, 10);
    EXPECT_EQ(camera.yawDeg, 10);
    EXPECT_EQ(camera.pitchDeg, 5);
    // Only the camera is reset; the press that follows gives the drag its new starting point.
    camera = Camera{};
    press(kLeft, kDown, 5, 5);
    // Integer halving moves y by 0 or 1 per step, five pixels in all, so the sum must match the
    // single move above.
    for (int step = 1; step <= 10; ++step)
        move(5 + step, 5 + step / 2);
    EXPECT_EQ(camera.yawDeg, 10);
    EXPECT_EQ(camera.pitchDeg, 5);
}

// The view the command line starts in is the one a left drag of that many pixels gives, and the
// mouse and the spin go on from it.
TEST_F(View, TheStartViewIsALeftDragsAndTheMouseGoesOnFromIt) {
    press(kLeft, kDown, 5, 5);
    move(35, 25);
    const Camera dragged = camera;
    camera = Camera{};
    startView(window.scene, StartView{.yawDeg = 30, .pitchDeg = 20});
    EXPECT_EQ(camera.yawDeg, dragged.yawDeg);
    EXPECT_EQ(camera.pitchDeg, dragged.pitchDeg);
    press(kLeft, kDown, 5, 5);
    // Ten pixels right and five up from the press: 30 + 10 = 40 and 20 - 5 = 15.
    move(15, 0);
    EXPECT_EQ(camera.yawDeg, 40);
    EXPECT_EQ(camera.pitchDeg, 15);
    spin(camera);
    // The sum is made in double and rounded to float once, which the exact comparison depends on.
    EXPECT_EQ(camera.yawDeg, float(40 + 0.1));
}

TEST_F(View, RightDragUpwardMovesTheModelAway) {
    press(kRight, kDown, 50, 100);
    // Twenty pixels up take z from -25.5 to -45.5, and the twenty pixels sideways count for
    // nothing.
    EXPECT_TRUE(dragTo(drag, camera, 70, 80));
    EXPECT_EQ(camera.zoomZ, -45.5f);
    EXPECT_EQ(camera.yawDeg, 0);
}

TEST_F(View, ARightPressAfterALeftDragKeepsTheOldX) {
    press(kLeft, kDown, 5, 5);
    move(30, 5);
    press(kLeft, kUp, 30, 5);
    // A right press records y alone, so lastX is still the 30 where the left drag ended.
    press(kRight, kDown, 90, 40);
    EXPECT_EQ(drag.mode, 2);
    EXPECT_EQ(drag.lastX, 30);
    EXPECT_EQ(drag.lastY, 40);
}

TEST_F(View, ReleasingEitherButtonEndsAnyDrag) {
    press(kLeft, kDown, 5, 5);
    // A second press takes over the drag without a release in between, and letting go of the left
    // button then ends the right button's drag.
    press(kRight, kDown, 5, 5);
    EXPECT_EQ(drag.mode, 2);
    press(kLeft, kUp, 5, 5);
    EXPECT_EQ(drag.mode, 0);
    EXPECT_FALSE(dragTo(drag, camera, 50, 50)) << "no drag, no new frame";
    EXPECT_EQ(camera.zoomZ, -25.5f);
    EXPECT_EQ(camera.yawDeg, 0);
    // The middle button neither starts a drag nor records its position.
    press(kMiddle, kDown, 9, 9);
    EXPECT_EQ(drag.mode, 0);
    EXPECT_EQ(drag.lastX, 5);
}

TEST_F(View, TheIdleSpinTakesExactly3600CallsPerTurn) {
    for (int call = 1; call <= 3599; ++call) {
        spin(camera);
        ASSERT_LT(camera.yawDeg, 360) << call;
    }
    // Rounding in float adds up over the calls, hence not quite 359.9. The next step passes 360
    // and sets the angle to exactly 0, dropping the excess.
    EXPECT_EQ(camera.yawDeg, 359.91275f);
    spin(camera);
    EXPECT_EQ(camera.yawDeg, 0);
}

TEST_F(View, OnlyAStepThatCrosses360Wraps) {
    // Already beyond 360 before the step, so nothing is crossed and nothing wraps; 359.95 below
    // does cross it.
    camera.yawDeg = 400;
    spin(camera);
    EXPECT_EQ(camera.yawDeg, float(400 + 0.1));
    camera.yawDeg = -10;
    spin(camera);
    EXPECT_EQ(camera.yawDeg, float(-10 + 0.1));
    camera.yawDeg = 359.95f;
    spin(camera);
    EXPECT_EQ(camera.yawDeg, 0);
}

// f, w and Escape are the toolkit's to carry out; every other key but 1 and space does nothing.
TEST_F(View, KeyOneTogglesTexturingOtherKeysDoNothing) {
    EXPECT_EQ(pressKey(window, '1'), KeyAction::none);
    EXPECT_FALSE(window.texturing);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    pressKey(window, '1');
    EXPECT_TRUE(window.texturing);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    for (unsigned char key : {'F', 'W', 'q', '2', ' '})
        EXPECT_EQ(pressKey(window, key), KeyAction::none) << key;
    EXPECT_TRUE(window.texturing);
    EXPECT_EQ(camera.zoomZ, -25.5f);
    EXPECT_TRUE(window.scene.playback.playing);
    EXPECT_EQ(pressKey(window, 'f'), KeyAction::fullScreen);
    EXPECT_EQ(pressKey(window, 'w'), KeyAction::restoreSize);
    EXPECT_EQ(pressKey(window, 27), KeyAction::quit);
}

TEST(Projection, Uses45DegreesAndTheWindowsAspect) {
    // A height of 0 counts as 1 for the aspect, giving 640 / 1, while the viewport still gets the
    // 0.
    struct Case {
        int width, height;
        double aspect;
    } cases[] = {{250, 250, 1.0}, {400, 300, 400.0 / 300.0}, {640, 0, 640.0}};
    Scene scene;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        setProjection(scene, c.width, c.height);
        GLfloat projection[16];
        GLint viewport[4], mode = 0;
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // Element 5 is the cotangent of half the 45 degrees, about 2.414, and element 0 is that
        // divided by the aspect, so their quotient gives the aspect back.
        EXPECT_NEAR(projection[5], 1 / std::tan(M_PI / 8), 1e-5);
        EXPECT_NEAR(projection[5] / projection[0], c.aspect, 1e-4);
        EXPECT_EQ(viewport[2], c.width);
        EXPECT_EQ(viewport[3], c.height);
        // The modelview matrix must be left current, or later transforms would change the
        // projection.
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
}
