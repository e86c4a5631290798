// What the writers' tests share: a model read from bytes and written back, and two models'
// records compared as they are drawn.
#pragma once

#include "../../model/normals.h"
#include "../../model/write/write.h"
#include "read_text.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

inline std::string writtenText(const Model& model, const WriteOptions& options = {}) {
    Report report;
    return writeTextModel(model, options, report);
}

inline std::string writtenBinary(const Model& model, const WriteOptions& options = {}) {
    Report report;
    std::string bytes;
    EXPECT_TRUE(writeBinaryModel(model, options, bytes, report)) << reportText(report);
    return bytes;
}

// The joint a vertex follows when drawn from a file of one joint a vertex.
inline int heaviestJoint(const Mesh& mesh, unsigned vertex) {
    if (mesh.vertexWeights) return mesh.vertexWeights[vertex].joints[0];
    return mesh.vertexJoints ? mesh.vertexJoints[vertex] : -1;
}

inline bool sameBits(const void* a, const void* b, size_t size) {
    return memcmp(a, b, size) == 0;
}

inline void expectNear(const Vector3& a, const Vector3& b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Each triangle's corners: the same place and texture coordinates, bit for bit, the same normal
// drawn (a unit normal made unit again may move by its last bit) and the same joint followed.
inline void expectSameCorners(const Mesh& a, const Mesh& b) {
    ASSERT_EQ(a.triangleCount, b.triangleCount);
    EXPECT_EQ(a.materialIndex, b.materialIndex);
    EXPECT_STREQ(a.name ? a.name : "", b.name ? b.name : "");
    for (unsigned t = 0; t < a.triangleCount; ++t)
        for (int c = 0; c < 3; ++c) {
            int ka = a.triangles[t].corners[c], kb = b.triangles[t].corners[c];
            ASSERT_TRUE(sameBits(&a.vertices[ka], &b.vertices[kb], sizeof(Vector3)))
                << "triangle " << t << " corner " << c;
            ASSERT_TRUE(sameBits(&a.texCoords[ka], &b.texCoords[kb], sizeof(TexCoord)));
            expectNear(cornerNormal(a, t, c), cornerNormal(b, t, c), 1e-6f);
            ASSERT_EQ(heaviestJoint(a, unsigned(ka)), heaviestJoint(b, unsigned(kb)));
        }
}

inline void expectSameColour(const float* a, const float* b) {
    EXPECT_TRUE(sameBits(a, b, 3 * sizeof(float)))
        << a[0] << " " << a[1] << " " << a[2] << " against " << b[0] << " " << b[1] << " " << b[2];
}

inline void expectSameMaterialFields(const Material& a, const Material& b) {
    EXPECT_STREQ(a.name ? a.name : "", b.name ? b.name : "");
    expectSameColour(a.ambient, b.ambient);
    expectSameColour(a.diffuse, b.diffuse);
    expectSameColour(a.specular, b.specular);
    expectSameColour(a.emissive, b.emissive);
    EXPECT_EQ(a.shininess, b.shininess);
    EXPECT_EQ(a.transparency, b.transparency);
    EXPECT_STREQ(a.textureName ? a.textureName : "", b.textureName ? b.textureName : "");
    EXPECT_STREQ(a.alphaMapName ? a.alphaMapName : "", b.alphaMapName ? b.alphaMapName : "");
}

inline void expectSameKeys(const JointKey* a, const JointKey* b, unsigned count) {
    for (unsigned k = 0; k < count; ++k) {
        EXPECT_FLOAT_EQ(a[k].time, b[k].time);
        EXPECT_TRUE(sameBits(&a[k].value, &b[k].value, sizeof(Vector3)));
    }
}

inline void expectSameJointFields(const Joint& a, const Joint& b) {
    EXPECT_STREQ(a.name ? a.name : "", b.name ? b.name : "");
    EXPECT_EQ(a.parent, b.parent);
    EXPECT_TRUE(sameBits(&a.position, &b.position, sizeof(Vector3)));
    EXPECT_TRUE(sameBits(&a.angles, &b.angles, sizeof(Vector3)));
    ASSERT_EQ(a.positionKeyCount, b.positionKeyCount);
    ASSERT_EQ(a.rotationKeyCount, b.rotationKeyCount);
    expectSameKeys(a.positionKeys, b.positionKeys, a.positionKeyCount);
    expectSameKeys(a.rotationKeys, b.rotationKeys, a.rotationKeyCount);
}

// The model as drawn and as animated: meshes by their corners, materials whole, joints and keys.
inline void expectSameDrawnModel(const Model& a, const Model& b) {
    ASSERT_EQ(a.meshCount, b.meshCount);
    ASSERT_EQ(a.materialCount, b.materialCount);
    ASSERT_EQ(a.jointCount, b.jointCount);
    EXPECT_EQ(a.frameCount, b.frameCount);
    for (unsigned m = 0; m < a.meshCount; ++m) {
        SCOPED_TRACE("mesh " + std::to_string(m));
        expectSameCorners(a.meshes[m], b.meshes[m]);
    }
    for (unsigned m = 0; m < a.materialCount; ++m) {
        SCOPED_TRACE("material " + std::to_string(m));
        expectSameMaterialFields(a.materials[m], b.materials[m]);
    }
    for (unsigned j = 0; j < a.jointCount; ++j) {
        SCOPED_TRACE("joint " + std::to_string(j));
        expectSameJointFields(a.joints[j], b.joints[j]);
    }
}
