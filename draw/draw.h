// The model in the GL: its colour maps made textures, its meshes recorded into display lists, and
// its moving meshes drawn from their posed arrays; the only GL of the model.
#pragma once

#include "../animation/animation.h"
#include "../model/extent.h"
#include "../model/load/load.h"
#include "../texture/animated_texture.h"
#include "../texture/tga.h"
#include "fit_view.h"

#include <GL/gl.h>
#include <functional>
#include <map>
#include <string>
#include <vector>

// How a mesh is drawn: its colour map (or the list of its animated map), colour (its alpha the
// material's transparency) and emission, from its material or, without one, untextured opaque
// white. A see-through mesh is drawn blended, after every opaque one. Its highlight is black but
// where a model read with its materials' look gives it one; such a model also sphere-maps the maps
// whose names ask for it, and draws a mesh's layer over it; the triangles of a mesh drawn
// twice so may be a list of their own (0 for none).
struct MeshLook {
    GLuint texture;
    GLfloat colour[4];
    GLfloat emission[4];
    bool seeThrough;
    GLuint mapList = 0;
    GLfloat specular[4] = {0, 0, 0, 1};
    GLfloat shininess = 0;
    bool sphereMap = false;
    GLuint layer = 0;
    bool sphereLayer = false;
    GLuint triangleList = 0;
};

// A frame image made a texture, once for every animated map of the model that names it, and why
// the file was refused (null when it was read).
struct FrameTexture {
    GLuint texture;
    bool hasAlpha;
    ImageRefusal refusal;
};

// An animated colour map in the GL: its frames and shifts, a texture for each frame, and the list
// that binds the frame a time shows and shifts the texture coordinates as they stand then. The
// meshes' lists call that list by its name, so a new time recompiles it alone.
struct AnimatedMap {
    AnimatedTexture texture;
    std::vector<GLuint> frameTextures;
    GLuint list = 0;
};

// What the colour maps of a model made beyond a texture of their own: the frame images by path,
// and the animated maps. What the colour-map loader adds to while the model is read.
struct AnimatedMaps {
    std::map<std::string, FrameTexture> frames;
    std::vector<AnimatedMap> maps;
};

// The meshes that do not move, with their looks, held from the load until their lists are
// recorded: their arrays taken over from the records, and drawn from there while `waiting`. With
// `seeThroughApart`, the see-through meshes are drawn after the opaque ones, as the model's second
// list; without, they are not drawn at all, as neither list holds them.
struct HeldMeshes {
    std::vector<Mesh> meshes;
    std::vector<MeshLook> looks;
    bool seeThroughApart = false;
    bool waiting = false;
};

// A model loaded into the GL: the list of its opaque meshes, the list of its see-through ones (0
// when it has none, and always when its transparency is not read), or the meshes of both held
// until they are recorded; its moving part with the look of each moving mesh, the textures its
// materials made, and what the view needs of it: where it lies and its frames (the header's, which
// --frame is checked against; the rate is the animation's). The records it was made from are
// released.
struct DrawnModel {
    GLuint list = 0;
    GLuint seeThroughList = 0;
    std::vector<GLuint> triangleLists; // the meshes drawn with a layer, which the lists call twice
    HeldMeshes held;
    Animation animation{};
    std::vector<MeshLook> movingLooks;
    std::vector<GLuint> textures;
    AnimatedMaps animatedMaps;
    ModelExtent extent{};
    unsigned frameCount = 0;
    FittedView fitted{}; // the view fitted in the load, when one was asked for
    // What the records held: the meshes that hold triangles, the triangles, and the joints.
    unsigned meshCount = 0, triangleCount = 0, jointCount = 0;
};

// What a fitted view must hold: one picture, at the view's pose; or every picture of a clip. A
// clip plays an animation's whole frames from `firstFrame` to `lastFrame` (0 for the last), unless
// it is `held` at the view's pose; any other clip is a turn of `turnViews` views `turnStepDeg`
// apart from the view's yaw.
struct FitSpan {
    bool clip = false;
    bool held = false;
    unsigned firstFrame = 0, lastFrame = 0;
    unsigned turnViews = 0;
    double turnStepDeg = 0;
};

// How a model is loaded: read as `read` says (its loader is set here: none without
// `colourMaps`, so that every material is drawn in its own colour); with `framed`, its extent taken
// over its rest pose and every pose of its animation; with `fit`, the view `view` fitted to the
// model posed at its frame, or to every picture of the clip `span` names, into the drawn model's
// `fitted`. With `recordLater`, the meshes that do not move are held rather than recorded into
// lists, for recordHeldMeshes to record once the first frame has drawn them. `beforeGl`, when set,
// runs right before the load's first GL call (its first colour map's texture, or its lists), so
// that the file can be read while the context is still being made; when it says there is no GL,
// the load makes no texture and ends as noGl.
struct ModelLoad {
    ReadOptions read;
    bool colourMaps = true;
    bool framed = false;
    bool fit = false;
    bool recordLater = false;
    FitView view{};
    FitSpan span{};
    std::function<bool()> beforeGl = nullptr;
};

// The built-in model's load: the file's meshes and materials alone, all opaque, into one list, its
// colour maps loaded. A model handed over is read whole and framed; the meshes that move with its
// joints go to the animation rather than into a list.
ModelLoad builtInLoad();
ModelLoad wholeLoad();

// The load of a model into the current GL context; what it meets, to the records' release, goes
// into the report. notFound (and the like) when the file cannot be read.
LoadStatus buildModelList(DrawnModel& drawn, const char* path, const ModelLoad& load,
                          Report& report);
// Deletes the model's lists and textures and releases its moving part.
void releaseDrawnModel(DrawnModel& drawn);

// The colour-map loader of a model drawn in the GL: the map read and made a mipmapped texture,
// filtered linearly and modulating the lit colour, each file read from disk once for the loader's
// whole read. Given the model's AnimatedMaps, an .ini is read as an animated map (its number the
// list that shows it); without, it is read as any image.
ColourMapLoader colourMapTextures(AnimatedMaps* animated);
ColourMap loadAnimatedMap(const char* path, AnimatedMaps& animated, Report& report);
// Every animated map's list set to show what it shows `seconds` into its animation.
void showMapsAt(const AnimatedMaps& animated, double seconds);
void releaseAnimatedMaps(AnimatedMaps& animated);

// Display lists. Meshes that move are left out of the lists; with `seeThroughList`, the
// see-through meshes go there (0 when there are none) rather than into the list. A mesh whose
// material does not exist says so in the report.
MeshLook meshLook(const Model& model, unsigned meshIndex, Report& report);
// The attributes a mesh's look changes, pushed about its drawing.
GLbitfield lookAttributes(const MeshLook& look);
void applyLook(const MeshLook& look);
// Texture coordinates generated from the normals, reflected as in a mirror ball, on S and T.
void sphereMapCoordinates();
// The mesh's layer, when it has one: its second drawing is begun (false without a layer) and
// ended about the same triangles, right after its first.
bool beginLayer(const MeshLook& look);
void endLayer();
// What applyLook set that outlives the mesh's attribute pop: an animated map's shift.
void endLook(const MeshLook& look);
void beginSeeThrough();
void endSeeThrough();
// The model's still meshes recorded into the drawn model's lists, the triangles of each mesh drawn
// with a layer once into a list of their own, which its two drawings call.
void compileModelList(const Model& model, DrawnModel& drawn, bool seeThroughApart, Report& report);
// The still meshes taken out of the records into the drawn model's `held`, their lists unrecorded.
void holdStillMeshes(Model& model, DrawnModel& drawn, bool seeThroughApart, Report& report);
// The held meshes recorded into lists as compileModelList records them, and released; nothing
// when none wait.
void recordHeldMeshes(DrawnModel& drawn);
void releaseHeldMeshes(HeldMeshes& held);
// The opaque meshes that do not move, or the see-through ones: from their list, or held.
void drawStill(const DrawnModel& drawn, bool seeThrough);
bool holdsStillSeeThrough(const DrawnModel& drawn);

// The view fitted to the model's meshes as they stand and its moving meshes posed at the view's
// frame, turned about origin.
FittedView fitModelView(const Model& model, Animation& animation, const Vector3& origin,
                        const FitView& view);
// The view fitted once to every picture of a clip: over every pose of an animation that plays, at
// the view, about origin; or over every view of a turn, about the middle of the model as posed.
FittedView fitClipView(const Model& model, Animation& animation, const Vector3& origin,
                       const FitView& view, const FitSpan& span);

// The opaque moving meshes, or the see-through ones, as last posed.
void drawAnimation(const DrawnModel& drawn, bool seeThrough);
bool holdsSeeThrough(const DrawnModel& drawn);
// An animation bank's skeleton as last posed: a line from each joint to its parent, a dot at each
// joint, unlit; nothing for any other model.
void drawSkeleton(const Animation& animation);
