// An animation bank drawn as its skeleton: a line from each joint to its parent and a dot at each
// joint, where its keys put them, in one colour that shows on any background.
#include "draw.h"

namespace {

// Amber with a near-black rim: the amber shows on dark backgrounds, the rim on light ones and on
// amber itself. The rim is drawn wider first and the amber over it, so the skeleton is drawn
// without the depth test: nothing else of a bank is drawn to hide it or be hidden.
const GLfloat kSkeletonColour[3] = {1.0f, 0.75f, 0.125f};
const GLfloat kRimColour[3] = {0.08f, 0.08f, 0.08f};
constexpr GLfloat kBoneWidth = 3, kBoneRimWidth = 5;
constexpr GLfloat kJointSide = 7, kJointRimSide = 11;

void drawBones(const Animation& animation) {
    glBegin(GL_LINES);
    for (unsigned j = 0; j < animation.jointCount; ++j) {
        int parent = animation.joints[j].parent;
        if (parent < 0) continue;
        const Vector3 &a = animation.jointPlaces[j], &b = animation.jointPlaces[parent];
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
    }
    glEnd();
}

void drawJoints(const Animation& animation) {
    glBegin(GL_POINTS);
    for (unsigned j = 0; j < animation.jointCount; ++j) {
        const Vector3& a = animation.jointPlaces[j];
        glVertex3f(a.x, a.y, a.z);
    }
    glEnd();
}

} // namespace

// Unlit and untextured, whatever the window's texturing key says.
void drawSkeleton(const Animation& animation) {
    if (!animation.jointPlaces) return;
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_POINT_BIT);
    glDisable(GL_LIGHTING);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glColor3fv(kRimColour);
    glLineWidth(kBoneRimWidth);
    drawBones(animation);
    glPointSize(kJointRimSide);
    drawJoints(animation);
    glColor3fv(kSkeletonColour);
    glLineWidth(kBoneWidth);
    drawBones(animation);
    glPointSize(kJointSide);
    drawJoints(animation);
    glPopAttrib();
}
