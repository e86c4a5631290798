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

// vertexJoints, read only when joints are, holds the joint each vertex follows (-1 for none); a
// mesh that `moves` with them is drawn afresh each frame rather than from the display list.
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
};

// The colour-map name is held on the heap, so a name of any length costs the table one pointer;
// null or empty means the material has no colour map.
struct Material {
    float diffuse[3];
    float emissive[3];
    char* textureName;
    GLuint textureId;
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

// frameCount and the joints are read only when the reader is asked for joints.
struct Model {
    unsigned meshCount;
    unsigned materialCount;
    Mesh* meshes;
    Material* materials;
    unsigned frameCount;
    unsigned jointCount;
    Joint* joints;
};

// The longest line the reader keeps: the rest of a longer one is passed over, never read as the
// next line. The file is read a block at a time into the buffer, which holds a block beside the
// longest line and its terminating NUL.
constexpr size_t kMaxLineLength = 64 * 1024;
constexpr size_t kReadBlockSize = 64 * 1024;

// An open model file: the reader counts lines, and once a read finds the end of the file every
// later read fails at once, so a short file stops the walk where it ends. The unread bytes are
// buffer[next, end); carriageReturn is the buffer position of the first carriage return at or
// after the line being read, `end` when there is none, or -1 when not yet looked for.
struct ModelFile {
    FILE* stream;
    const char* path;
    bool readsJoints;
    long size;
    unsigned long linesRead;
    bool ended;
    bool skippingLongLine;
    long bytesFetched;
    size_t next, end;
    long carriageReturn;
    char buffer[kMaxLineLength + kReadBlockSize + 1];
};

// How a mesh is drawn: its colour map, colour and emission, from its material or, without one,
// untextured white.
struct MeshLook {
    GLuint texture;
    GLfloat colour[3];
    GLfloat emission[4];
};

// Where the model lies: the centre of its vertices' axis-aligned bounding box, and the radius of
// the sphere about that centre that holds every vertex (0 for a model without vertices).
struct ModelExtent {
    Vector3 centre;
    float radius;
};

struct Animation;

// Reading. With `extent`, the model's extent is taken before the records are released; with
// `animation`, the joints are read too, and the meshes that move with them go there rather than
// into the list.
void buildModelList(GLuint& listVariable, const char* path, ModelExtent* extent = nullptr,
                    Animation* animation = nullptr);
FILE* openModelFile(const char* path);
bool readFrameCount(const char* path, unsigned& frames);
void readModel(ModelFile& file, Model& model);
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex);
bool skipMeshNormals(ModelFile& file);
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex);
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex);
void copyQuotedName(const char* line, char*& destination);
void readJoints(ModelFile& file, Model& model);
void releaseJointKeys(Joint& joint);
ModelFile openModelStream(FILE* stream, const char* path);

ModelExtent computeExtent(const Model& model);

// Normals.
void normalize(Vector3& v);
void crossProduct(const Vector3& a, const Vector3& b, Vector3& out);
void computeFaceNormals(Model& model, unsigned meshIndex);
void computeVertexNormals(Model& model, unsigned meshIndex);

// Display list and release. Meshes that move are left out of the list.
MeshLook meshLook(const Model& model, unsigned meshIndex);
void applyLook(const MeshLook& look);
void compileModelList(const Model& model, GLuint& listVariable);
void freeModelData(Model& model);
