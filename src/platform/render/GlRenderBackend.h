#pragma once
#include "platform/render/GlApi.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/render/GlProgram.h"
#include "platform/render/RenderBackend.h"

namespace korvex {

/// Draws frames with OpenGL 3.3 core: the sky, one instanced draw per batch, the outline hulls,
/// the trails and the particles. Needs the GL context current on this thread for its whole life.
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

    GlRenderBackend() = default;
    bool Build(std::string& error);
    GpuMesh* Prepare(const MeshLibrary& meshes, MeshId mesh);
    void SetFrameUniforms(const RenderFrame& frame);
    void DrawSky(const RenderFrame& frame);
    /// One batch in the style of `pass` (Opaque, Outline or Transparent).
    void DrawBatch(const RenderFrame& frame, const Batch& batch, DrawPass pass);
    void DrawTrails(const RenderFrame& frame);
    void DrawParticles(const RenderFrame& frame);

    GlProgram meshProgram;
    GlProgram outlineProgram;
    GlProgram skyProgram;
    GlProgram trailProgram;
    GlProgram particleProgram;
    std::vector<GpuMesh> gpuMeshes;  // by mesh id
    GLuint instanceBuffer = 0;
    GLuint emptyVao = 0;
    GLuint trailVao = 0;
    GLuint trailBuffer = 0;
    GLuint particleVao = 0;
    GLuint particleCornerBuffer = 0;
    GLuint particleBuffer = 0;
    GLint meshKindUniform = -1;
    uint32_t drawCalls = 0;
};

}  // namespace korvex
