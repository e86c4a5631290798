// The model records, from reading the model file to its display list, and the steps between.
#pragma once

#include <GL/gl.h>
#include <cstdio>

struct Vector3 {
    float x, y, z;
};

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

// vertexJoints, read only when joints are, holds the joint each vertex follows (-1 for none); a
// mesh that `moves` with them is drawn afresh each frame rather than from the display list. The
// file's own normals and the normal each corner names (`cornerNormals`, parallel to `triangles`)
// are read only for a model named on the command line.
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
};

// The colour-map name is held on the heap, so a name of any length costs the table one pointer;
// null or empty means the material has no colour map. A named model's material also says how
// opaque it is (1 opaque, 0 invisible) and whether its colour map has an alpha channel; the
// built-in model's are always opaque.
struct Material {
    float diffuse[3];
    float emissive[3];
    char* textureName;
    GLuint textureId;
    float transparency;
    bool mapHasAlpha;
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
};

// frameCount and the joints are read only when the reader is asked for joints. Key times are in
// frames; framesPerSecond is the rate the animation plays at, 0 for the text format's, which
// stores none.
struct Model {
    unsigned meshCount;
    unsigned materialCount;
    Mesh* meshes;
    Material* materials;
    unsigned frameCount;
    unsigned jointCount;
    Joint* joints;
    float framesPerSecond;
};

// The longest line the reader keeps: the rest of a longer one is passed over, never read as the
// next line. The file is read a block at a time into the buffer, which holds a block beside the
// longest line and its terminating NUL.
constexpr size_t kMaxLineLength = 64 * 1024;
constexpr size_t kReadBlockSize = 64 * 1024;

// An open model file: the reader counts lines, and once a read finds the end of the file every
// later read fails at once, so a short file stops the walk where it ends. The unread bytes are
// buffer[next, end); carriageReturn is the buffer position of the first carriage return at or
// after the line being read, `end` when there is none, or -1 when not yet looked for. A model
// `named` on the command line is read whole: its joints, its own normals and its transparency;
// the built-in "enterprise.txt" is read as it always has been, without them.
struct ModelFile {
    FILE* stream;
    const char* path;
    bool named;
    long size;
    unsigned long linesRead;
    bool ended;
    bool skippingLongLine;
    long bytesFetched;
    size_t next, end;
    long carriageReturn;
    char buffer[kMaxLineLength + kReadBlockSize + 1];
};

// How a mesh is drawn: its colour map, colour (its alpha the material's transparency) and
// emission, from its material or, without one, untextured opaque white. A see-through mesh is
// drawn blended, after every opaque one.
struct MeshLook {
    GLuint texture;
    GLfloat colour[4];
    GLfloat emission[4];
    bool seeThrough;
};

// Where the model lies: the centre of its vertices' axis-aligned bounding box, and the radius of
// the sphere about that centre that holds every vertex (0 for a model without vertices).
struct ModelExtent {
    Vector3 centre;
    float radius;
};

struct Animation;

// What a model named on the command line brings beside its list: where it lies, the list of its
// see-through meshes (0 when it has none), and its moving part.
struct NamedModel {
    ModelExtent extent;
    GLuint seeThroughList;
    Animation* animation;
};

// Reading. Without `named`, the built-in model's way: the file's meshes and materials alone, all
// opaque, into one list. With it, the model is read whole (joints, normals, transparency), its
// extent taken before the records are released, and the meshes that move with its joints go to
// the animation rather than into a list.
void buildModelList(GLuint& listVariable, const char* path, NamedModel* named = nullptr);
FILE* openModelFile(const char* path);
bool readFrameCount(const char* path, unsigned& frames, bool named);
// The open model file read into the records: a named model whose first bytes are the binary id
// by the binary reader, any other file by the text reader.
void readModelStream(FILE* stream, const char* path, bool named, Model& model);
void readModel(ModelFile& file, Model& model);
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex);
bool skipMeshNormals(ModelFile& file);
bool readMeshNormals(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex);
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex);
void copyQuotedName(const char* line, char*& destination);
void createTexture(const char* modelPath, Material& material, bool named);
void createStoredTexture(const char* modelPath, Material& material);
void readJoints(ModelFile& file, Model& model);
void releaseJointKeys(Joint& joint);
ModelFile openModelStream(FILE* stream, const char* path);

// The modeller's binary files, which a named model may be: the same records as a text file's.
bool isBinaryModel(FILE* stream);
void readBinaryModel(FILE* stream, const char* path, Model& model);
unsigned binaryFrameCount(FILE* stream);

ModelExtent computeExtent(const Model& model);

// Normals.
void normalize(Vector3& v);
void crossProduct(const Vector3& a, const Vector3& b, Vector3& out);
void computeFaceNormals(Model& model, unsigned meshIndex);
void computeVertexNormals(Model& model, unsigned meshIndex);
// Each corner's file normal made unit; a corner whose index is outside the mesh's normals, or
// whose normal is zero or not finite, takes its vertex's smooth normal instead.
void checkCornerNormals(Mesh& mesh);
// The face and vertex normals allocated, and all three passes, for one mesh as soon as its
// triangles are read.
void computeMeshNormals(Model& model, unsigned meshIndex);

// Display lists and release. Meshes that move are left out of the lists; with `seeThroughList`,
// the see-through meshes go there (0 when there are none) rather than into the list.
MeshLook meshLook(const Model& model, unsigned meshIndex);
void applyLook(const MeshLook& look);
void beginSeeThrough();
void endSeeThrough();
void compileModelList(const Model& model, GLuint& listVariable, GLuint* seeThroughList = nullptr);
void freeModelData(Model& model);
