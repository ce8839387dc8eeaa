#pragma once
#include "platform/render/GlApi.h"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/RenderBackend.h"

namespace korvex {

/// Draws frames with OpenGL 3.3 core: the sky, one instanced draw per batch, the outlines, the trails
/// and the particles. With outlines, the sky and opaque batches go to an off-screen target (colour,
/// outline colour, depth) that the edge pass then draws to the window with the outlines on it.
/// Needs the GL context current on this thread for its whole life.
class GlRenderBackend : public RenderBackend {
public:
    /// nullptr, with `error` set, when the shaders do not build.
    static std::unique_ptr<GlRenderBackend> Create(std::string& error);
    ~GlRenderBackend() override;

    void Execute(const RenderFrame& frame) override;
    /// GL draw calls issued by the last Execute.
    uint32_t LastDrawCalls() const { return drawCalls; }

private:
    struct GpuMesh {
        GLuint vao = 0;
        GLuint vbo = 0;
        uint32_t revision = 0;
    };
    /// Where the sky and opaque batches go before the edge pass; sized to the frame.
    struct SceneTarget {
        GLuint framebuffer = 0;
        GLuint color = 0;
        GLuint outline = 0;
        GLuint depth = 0;
        glm::ivec2 size{0};
    };

    GlRenderBackend() = default;
    bool Build(std::string& error);
    GpuMesh* Prepare(const MeshLibrary& meshes, MeshId mesh);
    void SetFrameUniforms(const RenderFrame& frame);
    /// Makes `scene` match the frame size; false (drawing straight to the window) when GL refuses it.
    bool PrepareSceneTarget(const glm::ivec2& size);
    void ReleaseSceneTarget();
    void DrawSky(const RenderFrame& frame);
    /// Draws the off-screen scene to the window with the outlines on it.
    void DrawEdges(const RenderFrame& frame);
    /// One batch in the style of `pass` (Opaque, Outline or Transparent).
    void DrawBatch(const RenderFrame& frame, const Batch& batch, DrawPass pass);
    /// One merged run: world-placed vertices with their colours, no instances.
    void DrawMerged(const MergedRun& run, GLuint vao);
    /// Points the mesh program's vertex inputs of `vao` at MergedVertex data in `buffer`.
    void BindMergedLayout(GLuint vao, GLuint buffer);
    void DrawTrails(const RenderFrame& frame);
    void DrawParticles(const RenderFrame& frame);

    GlProgram meshProgram;
    GlProgram edgeProgram;
    GlProgram skyProgram;
    GlProgram trailProgram;
    GlProgram particleProgram;
    std::vector<GpuMesh> gpuMeshes;  // by mesh id
    SceneTarget scene;
    bool sceneTargetBroken = false;  // reported once; outlines are then left out
    bool drawingOffscreen = false;   // the scene target is bound (until the edge pass)
    GLuint instanceBuffer = 0;
    GLuint emptyVao = 0;
    GLuint mergedVao = 0;
    GLuint mergedBuffer = 0;
    GLuint staticVao = 0;
    GLuint staticBuffer = 0;
    uint64_t uploadedStaticRevision = 0;
    GLuint trailVao = 0;
    GLuint trailBuffer = 0;
    GLuint particleVao = 0;
    GLuint particleCornerBuffer = 0;
    GLuint particleBuffer = 0;
    GLint meshKindUniform = -1;
    uint32_t drawCalls = 0;
};

}  // namespace korvex
