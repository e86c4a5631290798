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

struct Mesh {
    unsigned vertexCount;
    Vector3* vertices;
    Vector3* vertexNormals;
    TexCoord* texCoords;
    unsigned triangleCount;
    Triangle* triangles;
    Vector3* faceNormals;
    int materialIndex;
};

// The colour-map name is held on the heap, so a name of any length costs the table one pointer;
// null or empty means the material has no colour map.
struct Material {
    float diffuse[3];
    float emissive[3];
    char* textureName;
    GLuint textureId;
};

struct Model {
    unsigned meshCount;
    unsigned materialCount;
    Mesh* meshes;
    Material* materials;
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
    long size;
    unsigned long linesRead;
    bool ended;
    bool skippingLongLine;
    long bytesFetched;
    size_t next, end;
    long carriageReturn;
    char buffer[kMaxLineLength + kReadBlockSize + 1];
};

// Where the model lies: the centre of its vertices' axis-aligned bounding box, and the radius of
// the sphere about that centre that holds every vertex (0 for a model without vertices).
struct ModelExtent {
    Vector3 centre;
    float radius;
};

// Reading. With `extent`, the model's extent is taken before the records are released.
void buildModelList(GLuint& listVariable, const char* path, ModelExtent* extent = nullptr);
void readModel(ModelFile& file, Model& model);
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex);
bool skipMeshNormals(ModelFile& file);
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex);
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex);
void copyQuotedName(const char* line, char*& destination);
ModelFile openModelStream(FILE* stream, const char* path);

ModelExtent computeExtent(const Model& model);

// Normals.
void normalize(Vector3& v);
void crossProduct(const Vector3& a, const Vector3& b, Vector3& out);
void computeFaceNormals(Model& model, unsigned meshIndex);
void computeVertexNormals(Model& model, unsigned meshIndex);

// Display list and release.
void compileModelList(const Model& model, GLuint& listVariable);
void freeModelData(Model& model);
