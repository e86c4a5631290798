// The model records: what a reader makes of a model file, before anything of it is drawn.
#pragma once

#include "../report/report.h"

#include <cmath>
#include <cstddef>

struct Vector3 {
    float x, y, z;
};

// A point that is not finite in every coordinate is no place: the reader leaves out the triangles
// with a corner there, and framing passes over it.
inline bool isFinitePoint(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

struct TexCoord {
    float u, v;
};

struct Triangle {
    int corners[3];
};

// The file normal each corner of a triangle names: an index into its mesh's `normals`, or -1
// where the corner takes its vertex's computed smooth normal.
struct CornerNormals {
    int normals[3];
};

// Up to four joints a vertex is weighted over, heaviest first, with weights that sum to 1; an
// unused place holds joint -1 and weight 0.
struct VertexWeights {
    int joints[4];
    float weights[4];
};

// vertexWeights, read with the joints where the file gives more than one joint a vertex, keeps
// them all (null otherwise); a vertex of such a mesh moves by the weighted sum of its joints'
// moves. vertexJoints, read only when joints are, holds the joint each vertex follows (-1 for
// none); a mesh that `moves` with them is drawn afresh each frame rather than from the display
// list. The file's own normals and the normal each corner names (`cornerNormals`, parallel to
// `triangles`) are read only when the read options ask for them.
struct Mesh {
    unsigned vertexCount;
    Vector3* vertices;
    Vector3* vertexNormals;
    TexCoord* texCoords;
    int* vertexJoints;
    unsigned triangleCount;
    Triangle* triangles;
    Vector3* faceNormals;
    int materialIndex;
    bool moves;
    unsigned normalCount;
    Vector3* normals;
    CornerNormals* cornerNormals;
    VertexWeights* vertexWeights;
    char* name; // as the file names it; null when it names none
};

// The colour-map name is held on the heap, so a name of any length costs the table one pointer;
// null or empty means the material has no colour map. Read with its transparency, a material
// also says how opaque it is (1 opaque, 0 invisible) and whether its colour map is less than
// opaque anywhere (its alpha, or its alpha map's); otherwise it is always opaque. A colour map that
// changes with time also has the number its loader gave it (0 for one that stands still). The
// shininess is the file's specular exponent, which the drawing gives its highlight where it is
// above 0 (read with the materials' look). A second map drawn as an additive layer has the GL
// texture its loader made of it (0 for none).
struct Material {
    float ambient[3];
    float diffuse[3];
    float specular[3];
    float emissive[3];
    float shininess;
    char* textureName;
    char* alphaMapName; // the file's second map, kept as it names it; null for none
    unsigned glTexture; // the GL texture its colour map was made, 0 for none
    unsigned layerTexture;
    unsigned gltfImage; // the glTF image its colour map is, counted from 1; 0 for none
    unsigned animatedMap;
    float transparency;
    bool mapHasAlpha;
    char* name;
    // The colour map's bytes where the model file holds them itself (a glTF file's image), so
    // that a writer can put them beside what it writes; null for a map that is a file of its own.
    unsigned char* embeddedImage;
    size_t embeddedImageSize;
};

// A key of a joint's motion: at `time` (in frames), a position or three angles in radians.
struct JointKey {
    float time;
    Vector3 value;
};

// A joint of the skeleton: its rest place relative to its parent (an earlier joint, or -1), and
// its keys in time order.
struct Joint {
    int parent;
    Vector3 position;
    Vector3 angles;
    unsigned positionKeyCount;
    JointKey* positionKeys;
    unsigned rotationKeyCount;
    JointKey* rotationKeys;
    char* name;
};

// The joints are read only when the read options ask for them. Key times are in frames;
// framesPerSecond is the rate the animation plays at, 0 for the text format's, which stores none.
// A binary file also says its version (0 when the file ends before it); a glTF file says it is one.
// A model read with its materials' look (ReadOptions' materialLook) is drawn with it.
struct Model {
    unsigned meshCount;
    unsigned materialCount;
    Mesh* meshes;
    Material* materials;
    unsigned frameCount;
    unsigned jointCount;
    Joint* joints;
    float framesPerSecond;
    bool binary;
    int binaryVersion;
    bool gltf;
    bool materialLook;
};

// A text file stores no rate: its keys are frames of the modeller's own 24 a second, which the
// window plays it at.
constexpr float kTextFramesPerSecond = 24;

// The rate an animation plays at: its file's own, or the text format's.
inline float playingRate(float framesPerSecond) {
    return framesPerSecond > 0 ? framesPerSecond : kTextFramesPerSecond;
}

// Whether some frame poses the joints differently from another: a key of a joint's that holds
// another value than its first. A model plays its motion when they do and it has two frames or
// more; any other is still, one pose at every frame.
bool jointsMove(const Model& model);
bool playsMotion(const Model& model);

// A vertex follows one of the model's joints only when it names one the file has: -1 is none, and
// a vertex naming any other stays where the file puts it.
inline bool followsJoint(int joint, unsigned jointCount) {
    return joint >= 0 && unsigned(joint) < jointCount;
}

// An animation bank: joints and their keys with no triangle to draw, as the motion files that
// several models share are; it is drawn as its skeleton. A model read without its joints is none.
inline bool isAnimationBank(const Model& model) {
    if (model.jointCount == 0) return false;
    for (unsigned i = 0; i < model.meshCount; ++i)
        if (model.meshes[i].triangleCount > 0) return false;
    return true;
}

// A material is see-through, and blended over what lies behind it, when it is less than opaque
// or its colour map has an alpha channel.
inline bool isSeeThrough(const Material& material) {
    return material.transparency < 1 || material.mapHasAlpha;
}

// The material's maps by their file names, any case: a colour map named "sphere" takes its
// coordinates from the normals by sphere mapping; a second map named "sphere" or "add" is an
// additive layer drawn over its mesh, and any other second map gives the colour map its alpha.
bool namesSphereMap(const char* name);
bool namesAdditiveLayer(const char* name);

// The material mesh `meshIndex` is drawn with, or null for none: the exporter writes -1 for none,
// and a material the file does not have is said in the report.
const Material* meshMaterial(const Model& model, unsigned meshIndex, Report& report);

// The records' arrays and tables released, one line of progress per mesh; the GL objects they
// name are not touched.
void freeModelData(Model& model, Report& report);
// Without keys a joint stays at rest.
void releaseJointKeys(Joint& joint);
// The joints' keys and names, and the joints.
void releaseJoints(Joint*& joints, unsigned& count);
