// Still meshes into display lists, or drawn at once: over a run of meshes and their looks, the
// moving meshes among them passed over.
#pragma once

#include "draw.h"

// How the meshes' triangles reach the GL: as corner calls, recorded into the list being compiled,
// or drawn at once from their arrays.
enum class Triangles { recorded, drawnNow };

// In file order, the meshes whose see-through look is `seeThrough`, each in its look.
void drawStillMeshes(const Mesh* meshes, const MeshLook* looks, unsigned count, bool seeThrough,
                     Triangles way);
// The triangles of each mesh drawn with a layer recorded once, into a list of their own added to
// `triangleLists` and set in its look, which its two drawings call.
void recordLayeredMeshes(const Mesh* meshes, MeshLook* looks, unsigned count,
                         std::vector<GLuint>& triangleLists);
// A list of the meshes `drawStillMeshes` draws for `seeThrough`.
GLuint compileList(const Mesh* meshes, const MeshLook* looks, unsigned count, bool seeThrough);
bool holdsSeeThroughMesh(const Mesh* meshes, const MeshLook* looks, unsigned count);
