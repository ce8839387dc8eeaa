#pragma once

namespace korvex::GlShaderSources {

// Attribute locations shared by the mesh program and the vertex array set-up.
enum MeshAttribute : unsigned {
    Position = 0,
    Normal = 1,
    VertexColor = 3,
    Swing = 4,
    Model = 5,  // a mat4: locations 5..8
    BaseColor = 9,
    OutlineColor = 10,
    FogColor = 11,
    Phase = 12,
};

extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kEdgeVertex;
extern const char* const kEdgeFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kTrailVertex;
extern const char* const kTrailFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;

}  // namespace korvex::GlShaderSources
