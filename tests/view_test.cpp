// View control: the drag state machine, the idle spin, the keys, and the projection.
#include "../viewer/viewer.h"

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Drives the viewer's input callbacks directly, with no event loop, and checks the one viewState
// they share. A press records the mode and a starting point, motions then add their distance from
// the last point, and a release returns the mode to 0, so calls must come in that order. Expected
// angles are compared exactly, rounding included.
enum { kLeft = 0, kMiddle = 1, kRight = 2, kDown = 0, kUp = 1 };

class View : public testing::Test {
  protected:
    // Texturing is held in GL as well as in viewState, so both are put back, or the key test would
    // depend on what ran before it. It needs a current GL context.
    void SetUp() override {
        viewState = ViewState{};
        glEnable(GL_TEXTURE_2D);
    }
};

} // namespace

TEST_F(View, LeftDragTurnsByOneDegreePerPixelInOneStepOrMany) {
    onMouse(kLeft, kDown, 5, 5);
    onMotion(15, 10);
    EXPECT_EQ(viewState.yawDeg, 10);
    EXPECT_EQ(viewState.pitchDeg, 5);
    viewState = ViewState{};
    onMouse(kLeft, kDown, 5, 5);
    // Integer halves make y move on every second step only, yet the steps still sum to 10 across
    // and 5 down.
    for (int step = 1; step <= 10; ++step)
        onMotion(5 + step, 5 + step / 2);
    EXPECT_EQ(viewState.yawDeg, 10);
    EXPECT_EQ(viewState.pitchDeg, 5);
}

// The view the command line starts in is the one a left drag of that many pixels gives, and the
// mouse and the spin go on from it.
TEST_F(View, TheStartViewIsALeftDragsAndTheMouseGoesOnFromIt) {
    onMouse(kLeft, kDown, 5, 5);
    onMotion(35, 25);
    const ViewState dragged = viewState;
    viewState = ViewState{};
    Options start;
    start.yawDeg = 30;
    start.pitchDeg = 20;
    startView(start);
    EXPECT_EQ(viewState.yawDeg, dragged.yawDeg);
    EXPECT_EQ(viewState.pitchDeg, dragged.pitchDeg);
    onMouse(kLeft, kDown, 5, 5);
    onMotion(15, 0);
    EXPECT_EQ(viewState.yawDeg, 40);
    EXPECT_EQ(viewState.pitchDeg, 15);
    onIdle();
    // The sum is made in double and then narrowed, as the exact comparison requires.
    EXPECT_EQ(viewState.yawDeg, float(40 + 0.1));
}

TEST_F(View, RightDragUpwardMovesTheModelAway) {
    onMouse(kRight, kDown, 50, 100);
    // Twenty pixels up takes zoomZ from -25.5 to -45.5; the sideways twenty are ignored.
    onMotion(70, 80);
    EXPECT_EQ(viewState.zoomZ, -45.5f);
    EXPECT_EQ(viewState.yawDeg, 0);
}

TEST_F(View, ARightPressAfterALeftDragKeepsTheOldX) {
    onMouse(kLeft, kDown, 5, 5);
    onMotion(30, 5);
    onMouse(kLeft, kUp, 30, 5);
    onMouse(kRight, kDown, 90, 40);
    EXPECT_EQ(viewState.dragMode, 2);
    // A right press records y alone, so x stays at the left drag's 30, not 90.
    EXPECT_EQ(viewState.lastX, 30);
    EXPECT_EQ(viewState.lastY, 40);
}

TEST_F(View, ReleasingEitherButtonEndsAnyDrag) {
    onMouse(kLeft, kDown, 5, 5);
    onMouse(kRight, kDown, 5, 5);
    EXPECT_EQ(viewState.dragMode, 2);
    onMouse(kLeft, kUp, 5, 5);
    EXPECT_EQ(viewState.dragMode, 0);
    onMotion(50, 50);
    EXPECT_EQ(viewState.zoomZ, -25.5f);
    EXPECT_EQ(viewState.yawDeg, 0);
    onMouse(kMiddle, kDown, 9, 9);
    EXPECT_EQ(viewState.dragMode, 0);
    EXPECT_EQ(viewState.lastX, 5);
}

TEST_F(View, TheIdleSpinTakesExactly3600CallsPerTurn) {
    for (int call = 1; call <= 3599; ++call) {
        onIdle();
        ASSERT_LT(viewState.yawDeg, 360) << call;
    }
    // Float rounding has gathered to 0.01275 above 359.9; the next step passes 360 and gives
    // exactly 0, dropping the remainder.
    EXPECT_EQ(viewState.yawDeg, 359.91275f);
    onIdle();
    EXPECT_EQ(viewState.yawDeg, 0);
}

TEST_F(View, OnlyAStepThatCrosses360Wraps) {
    // Already beyond 360, so this step crosses nothing and the angle keeps growing.
    viewState.yawDeg = 400;
    onIdle();
    EXPECT_EQ(viewState.yawDeg, float(400 + 0.1));
    viewState.yawDeg = -10;
    onIdle();
    EXPECT_EQ(viewState.yawDeg, float(-10 + 0.1));
    viewState.yawDeg = 359.95f;
    onIdle();
    EXPECT_EQ(viewState.yawDeg, 0);
}

TEST_F(View, KeyOneTogglesTexturingOtherKeysDoNothing) {
    onKeyboard('1', 0, 0);
    EXPECT_EQ(viewState.texturingOn, 0);
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
    onKeyboard('1', 0, 0);
    EXPECT_EQ(viewState.texturingOn, 1);
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    for (unsigned char key : {'F', 'W', 'q', '2', ' '})
        onKeyboard(key, 0, 0);
    EXPECT_EQ(viewState.texturingOn, 1);
    EXPECT_EQ(viewState.zoomZ, -25.5f);
}

TEST(Projection, Uses45DegreesAndTheWindowsAspect) {
    struct Case {
        int width, height;
        // A height of 0 counts as 1 for the aspect, giving 640, while the viewport keeps 0.
        double aspect;
    } cases[] = {{250, 250, 1.0}, {400, 300, 400.0 / 300.0}, {640, 0, 640.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        onReshape(c.width, c.height);
        GLfloat projection[16];
        GLint viewport[4], mode = 0;
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
        glGetIntegerv(GL_MATRIX_MODE, &mode);
        // Element 5 is the cotangent of half the 45 degrees, about 2.414; element 0 is that
        // divided by the aspect.
        EXPECT_NEAR(projection[5], 1 / std::tan(M_PI / 8), 1e-5);
        EXPECT_NEAR(projection[5] / projection[0], c.aspect, 1e-4);
        EXPECT_EQ(viewport[2], c.width);
        EXPECT_EQ(viewport[3], c.height);
        EXPECT_EQ(mode, GL_MODELVIEW);
    }
}
