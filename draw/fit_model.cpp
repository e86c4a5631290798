// The view fitted to a model as a picture draws it: the meshes of its lists as they stand, and
// its moving meshes posed at the frame drawn; taken in the load, before the records are released.
#include "draw.h"

namespace {

size_t vertexCount(const Model& model, const Animation& animation) {
    size_t count = 0;
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (!model.meshes[i].moves) count += model.meshes[i].vertexCount;
    for (unsigned i = 0; i < animation.meshCount; ++i)
        count += animation.meshes[i].vertexCount;
    return count;
}

} // namespace

// The pose is the one the first frame draws, so that frame poses nothing again.
FittedView fitModelView(const Model& model, Animation& animation, const Vector3& origin,
                        const FitView& view) {
    ViewFit fit = beginViewFit(view, origin);
    fit.turned.reserve(vertexCount(model, animation));
    forEachStillVertex(model, [&](const Vector3& v) { addFitPoint(fit, v); });
    if (posesPoints(animation)) poseAnimation(animation, view.frame);
    forEachPosedVertex(animation, [&](const Vector3& v) { addFitPoint(fit, v); });
    return finishViewFit(fit);
}
