// Normals: a unit normal per triangle, smooth normals per vertex, and the file's own normals
// checked for each corner that names one.
#pragma once

#include "model.h"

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
// The normal a corner is drawn with: the file's own where the corner names a usable one, else its
// vertex's smooth normal.
const Vector3& cornerNormal(const Mesh& mesh, unsigned triangle, int corner);
