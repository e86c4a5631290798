// The model in the GL: its colour maps made textures, its meshes recorded into display lists, and
// its moving meshes drawn from their posed arrays; the only GL of the model.
#pragma once

#include "../animation/animation.h"
#include "../model/extent.h"
#include "../model/load.h"
#include "fit_view.h"

#include <GL/gl.h>
#include <vector>

// How a mesh is drawn: its colour map, colour (its alpha the material's transparency) and
// emission, from its material or, without one, untextured opaque white. A see-through mesh is
// drawn blended, after every opaque one.
struct MeshLook {
    GLuint texture;
    GLfloat colour[4];
    GLfloat emission[4];
    bool seeThrough;
};

// A model loaded into the GL: the list of its opaque meshes, the list of a named model's
// see-through ones (0 when it has none), its moving part with the look of each moving mesh, the
// textures its materials made, and what the view needs of it: where it lies and its frames (the
// header's, which --frame is checked against; the rate is the animation's). The records it was
// made from are released.
struct DrawnModel {
    GLuint list = 0;
    GLuint seeThroughList = 0;
    Animation animation{};
    std::vector<MeshLook> movingLooks;
    std::vector<GLuint> textures;
    ModelExtent extent{};
    unsigned frameCount = 0;
    FittedView fitted{}; // the view fitted in the load, when one was asked for
};

// How a model is loaded: `named` as below; without `colourMaps`, no colour map is looked for and
// every material is drawn in its own colour; with `fit`, the view `view` is fitted to the model
// posed at its frame, into the drawn model's `fitted`.
struct ModelLoad {
    bool named;
    bool colourMaps = true;
    bool fit = false;
    FitView view{};
};

// The load of a model into the current GL context. Without `named`, the built-in model's way: the
// file's meshes and materials alone, all opaque, into one list. With it, the model is read whole
// (joints, normals, transparency), and the meshes that move with its joints go to the animation
// rather than into a list. Says its console lines; notFound when the file cannot be read. The
// first form loads the colour maps and fits no view.
LoadStatus buildModelList(DrawnModel& drawn, const char* path, bool named);
LoadStatus buildModelList(DrawnModel& drawn, const char* path, const ModelLoad& load);
// Deletes the model's lists and textures and releases its moving part.
void releaseDrawnModel(DrawnModel& drawn);

// The colour-map loader of a model drawn in the GL: the map read and made a mipmapped texture,
// filtered linearly and modulating the lit colour.
ColourMap loadColourMapTexture(const char* path);

// Display lists. Meshes that move are left out of the lists; with `seeThroughList`, the
// see-through meshes go there (0 when there are none) rather than into the list.
MeshLook meshLook(const Model& model, unsigned meshIndex);
void applyLook(const MeshLook& look);
void beginSeeThrough();
void endSeeThrough();
void compileModelList(const Model& model, GLuint& listVariable, GLuint* seeThroughList = nullptr);

// The view fitted to the model's meshes as they stand and its moving meshes posed at the view's
// frame, turned about origin.
FittedView fitModelView(const Model& model, Animation& animation, const Vector3& origin,
                        const FitView& view);

// The opaque moving meshes, or the see-through ones, as last posed.
void drawAnimation(const DrawnModel& drawn, bool seeThrough);
bool holdsSeeThrough(const DrawnModel& drawn);
