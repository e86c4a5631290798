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

struct Material {
    float diffuse[3];
    float emissive[3];
    char textureName[32];
    GLuint textureId;
};

struct Model {
    unsigned meshCount;
    unsigned materialCount;
    Mesh* meshes;
    Material* materials;
};

// An open model file: the reader counts lines, and once a read finds the end of the file every
// later read fails at once, so a short file stops the walk where it ends.
struct ModelFile {
    FILE* stream;
    const char* path;
    long size;
    unsigned long linesRead;
    bool ended;
};

// Reading.
void buildModelList(GLuint& listVariable, const char* path);
void readModel(ModelFile& file, Model& model);
bool readMesh(ModelFile& file, Model& model, unsigned meshIndex);
bool readMeshVertices(ModelFile& file, Model& model, unsigned meshIndex);
bool skipMeshNormals(ModelFile& file);
bool readMeshTriangles(ModelFile& file, Model& model, unsigned meshIndex);
bool readMaterial(ModelFile& file, Model& model, unsigned materialIndex);
void copyQuotedName(const char* line, char* destination);
ModelFile openModelStream(FILE* stream, const char* path);

// Normals.
void normalize(Vector3& v);
void crossProduct(const Vector3& a, const Vector3& b, Vector3& out);
void computeFaceNormals(Model& model, unsigned meshIndex);
void computeVertexNormals(Model& model, unsigned meshIndex);

// Display list and release.
void compileModelList(const Model& model, GLuint& listVariable);
void freeModelData(Model& model);
