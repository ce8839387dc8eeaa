/*
 * Carries out a RenderFrame's commands with OpenGL. Build creates the programs, buffers and vertex
 * layouts once; Execute then uploads the frame's data, sets the shared mesh uniforms and runs the
 * commands in their given order. When a frame has an edge command and the off-screen target works,
 * drawing starts in that target, and DrawEdges copies it to the back buffer, where the later
 * passes continue. Passes share GL state such as the depth function and the bound buffers, so each
 * sets what it depends on or relies on what the earlier ones leave behind.
 */
#include "platform/render/GlRenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Log.h"
#include "platform/render/GlShaderSources.h"

namespace korvex {

namespace {

namespace Src = GlShaderSources;

// GL takes the byte offset into the bound buffer through a pointer parameter.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Screen height at which the environment's outline width is given in pixels.
constexpr float kOutlineReferenceHeight = 720.0f;
// How much nearer than the surface behind it a neighbour must be to draw an outline over it: a
// fixed part for depth noise and a part growing with distance, as one pixel covers more metres.
constexpr float kEdgeMarginMetres = 0.03f;
// At 50 m the margin comes to 0.03 + 50 * 0.002 = 0.13 m.
constexpr float kEdgeMarginPerMetre = 0.002f;

// The colour distant geometry fades to. It is the sky's horizon with exposure applied, so haze
// meets the sky, or the clear colour when there is no sky material.
glm::vec3 HorizonOf(const RenderEnvironment& environment) {
    if (!environment.sky) return glm::vec3(environment.clearColor);
    return glm::vec3(environment.sky->GetColor(MaterialProperty::HorizonColor)) *
           environment.sky->GetFloat(MaterialProperty::Exposure);
}

// These numbers are the values the mesh shader tests in uKind, so both sides must change together.
// Lit takes the default, 0.
int KindUniform(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Unlit:
            return 1;
        case ShaderKind::Water:
            return 2;
        default:
            return 0;
    }
}

}  // namespace

// Returns null with `error` set when a program does not build; the half-built backend is then
// destroyed, which needs the GL context to be current.
std::unique_ptr<GlRenderBackend> GlRenderBackend::Create(std::string& error) {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->Build(error)) return nullptr;
    return backend;
}

// Records in `vao` how MergedVertex is read from `buffer`. Each attribute pointer remembers the
// buffer bound at that moment, so the buffer must be bound first, and the per-frame and static
// buffers each need their own vertex array. Colours are normalised bytes: 255 reaches the shader
// as 1.0.
void GlRenderBackend::BindMergedLayout(GLuint vao, GLuint buffer) {
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    const auto mergedStride = static_cast<GLsizei>(sizeof(MergedVertex));
    glEnableVertexAttribArray(Src::Position);
    glVertexAttribPointer(Src::Position, 3, GL_FLOAT, GL_FALSE, mergedStride, Offset(offsetof(MergedVertex, position)));
    glEnableVertexAttribArray(Src::Normal);
    glVertexAttribPointer(Src::Normal, 3, GL_FLOAT, GL_FALSE, mergedStride, Offset(offsetof(MergedVertex, normal)));
    glEnableVertexAttribArray(Src::VertexColor);
    glVertexAttribPointer(Src::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, mergedStride,
                          Offset(offsetof(MergedVertex, color)));
    glEnableVertexAttribArray(Src::OutlineColor);
    glVertexAttribPointer(Src::OutlineColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, mergedStride,
                          Offset(offsetof(MergedVertex, outlineColor)));
    glEnableVertexAttribArray(Src::FogColor);
    glVertexAttribPointer(Src::FogColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, mergedStride,
                          Offset(offsetof(MergedVertex, fogColor)));
}

bool GlRenderBackend::Build(std::string& error) {
    // Stops at the first program that fails, so `error` holds that program's message.
    if (!meshProgram.Build(Src::kMeshVertex, Src::kMeshFragment, error) ||
        !edgeProgram.Build(Src::kEdgeVertex, Src::kEdgeFragment, error) ||
        !skyProgram.Build(Src::kSkyVertex, Src::kSkyFragment, error) ||
        !trailProgram.Build(Src::kTrailVertex, Src::kTrailFragment, error) ||
        !particleProgram.Build(Src::kParticleVertex, Src::kParticleFragment, error)) {
        return false;
    }
    // Looked up once because it is set at every mesh draw; the other uniforms are looked up by
    // name when their pass or frame sets them.
    meshKindUniform = meshProgram.Uniform("uKind");
    glGenBuffers(1, &instanceBuffer);
    glGenVertexArrays(1, &emptyVao);

    // Merged runs feed the mesh program per vertex what instances feed it otherwise; the rest of the
    // instance inputs (pose, tint, phase) are constants set at each draw.
    glGenVertexArrays(1, &mergedVao);
    glGenBuffers(1, &mergedBuffer);
    BindMergedLayout(mergedVao, mergedBuffer);
    glGenVertexArrays(1, &staticVao);
    glGenBuffers(1, &staticBuffer);
    BindMergedLayout(staticVao, staticBuffer);

    glGenVertexArrays(1, &trailVao);
    glGenBuffers(1, &trailBuffer);
    glBindVertexArray(trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, trailBuffer);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(TrailVertex),
                          Offset(offsetof(TrailVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(TrailVertex),
                          Offset(offsetof(TrailVertex, color)));

    // Corners in triangle-strip order: the first three make one half of the square and the last
    // three the other.
    const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glGenVertexArrays(1, &particleVao);
    glGenBuffers(1, &particleCornerBuffer);
    glGenBuffers(1, &particleBuffer);
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleCornerBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, Offset(0));
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    const auto stride = static_cast<GLsizei>(sizeof(ParticleInstance));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ParticleInstance, positionSize)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(ParticleInstance, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ParticleInstance, rotation)));
    // The position, colour and rotation inputs advance once per particle, while the corners in
    // location 0 advance per vertex. Without the divisor the four corners would read four
    // different particles.
    for (GLuint location = 1; location <= 3; ++location) glVertexAttribDivisor(location, 1);
    // Unbound so that later attribute calls cannot alter the particle layout by accident.
    glBindVertexArray(0);
    return true;
}

GlRenderBackend::~GlRenderBackend() {
    // GL objects can only be deleted with their context current, so the backend must go before the
    // context does.
    ReleaseSceneTarget();
    for (GpuMesh& mesh : gpuMeshes) {
        if (mesh.vao != 0) glDeleteVertexArrays(1, &mesh.vao);
        if (mesh.vbo != 0) glDeleteBuffers(1, &mesh.vbo);
    }
    const GLuint buffers[] = {instanceBuffer, mergedBuffer, staticBuffer, trailBuffer, particleCornerBuffer,
                              particleBuffer};
    // The counts here and below must match the arrays above them when a buffer or vertex array is
    // added.
    glDeleteBuffers(6, buffers);
    const GLuint arrays[] = {emptyVao, mergedVao, staticVao, trailVao, particleVao};
    glDeleteVertexArrays(5, arrays);
}

// Returns the GPU copy of a mesh, uploading it on first use or when its revision has changed, or
// null when the library has no such mesh. The pointer leads into gpuMeshes, which a later call
// with a larger id may resize, so use it before preparing another mesh.
GlRenderBackend::GpuMesh* GlRenderBackend::Prepare(const MeshLibrary& meshes, MeshId id) {
    const MeshData* data = meshes.Get(id);
    if (!data) return nullptr;
    // The list is indexed by mesh id: id 7 in a list of 3 grows it to 8, and the new entries stay
    // without GL objects until they are drawn.
    if (id >= gpuMeshes.size()) gpuMeshes.resize(static_cast<size_t>(id) + 1);
    GpuMesh& mesh = gpuMeshes[id];
    const uint32_t revision = meshes.Revision(id);
    if (mesh.vao != 0 && mesh.revision == revision) return &mesh;
    if (mesh.vao == 0) {
        glGenVertexArrays(1, &mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(Src::Position);
        glVertexAttribPointer(Src::Position, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(Src::Normal);
        glVertexAttribPointer(Src::Normal, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(Src::VertexColor);
        glVertexAttribPointer(Src::VertexColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              Offset(offsetof(MeshVertex, color)));
        glEnableVertexAttribArray(Src::Swing);
        glVertexAttribPointer(Src::Swing, 2, GL_FLOAT, GL_FALSE, stride,
                              Offset(offsetof(MeshVertex, swingAngle)));
        // Covers the model matrix's four columns, the instance colours and the phase, whose
        // locations must therefore lie together in this range. Only the divisors are fixed here;
        // DrawBatch sets the pointers, as they depend on the batch's first instance.
        for (GLuint location = Src::Model; location <= Src::Phase; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
    } else {
        // The layout is kept in the vertex array and the buffer name does not change, so a new
        // revision only needs its data replaced.
        glBindVertexArray(mesh.vao);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
    }
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data->vertices.size() * sizeof(MeshVertex)),
                 data->vertices.data(), GL_STATIC_DRAW);
    mesh.revision = revision;
    return &mesh;
}

// Uniform values stay with their program, so the camera, light and fog are set once per frame and
// the mesh draws only add their kind.
void GlRenderBackend::SetFrameUniforms(const RenderFrame& frame) {
    const RenderEnvironment& env = *frame.environment;
    const glm::mat4 viewProjection = frame.camera.ViewProjection();
    const glm::vec3 horizon = HorizonOf(env);

    glUseProgram(meshProgram.Id());
    glUniformMatrix4fv(meshProgram.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    // The light direction must not be zero, as normalising it would give NaN in the lighting.
    glUniform3fv(meshProgram.Uniform("uLightDirection"), 1,
                 glm::value_ptr(glm::normalize(env.lightDirection)));
    glUniform3fv(meshProgram.Uniform("uLightColor"), 1, glm::value_ptr(env.lightColor));
    glUniform3fv(meshProgram.Uniform("uAmbientColor"), 1, glm::value_ptr(env.ambientColor));
    glUniform3fv(meshProgram.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
    glUniform3fv(meshProgram.Uniform("uHorizonColor"), 1, glm::value_ptr(horizon));
    glUniform4fv(meshProgram.Uniform("uVerticalFog"), 1, glm::value_ptr(env.verticalFogColor));
    glUniform4f(meshProgram.Uniform("uFogParams"), env.fogTopHeight, env.fogBottomHeight, env.hazeStart,
                env.hazeEnd);
    glUniform1f(meshProgram.Uniform("uHazeStrength"), env.hazeStrength);
}

void GlRenderBackend::ReleaseSceneTarget() {
    if (scene.framebuffer != 0) glDeleteFramebuffers(1, &scene.framebuffer);
    const GLuint textures[] = {scene.color, scene.outline, scene.depth};
    // GL ignores the name 0, so this also works when no target has been made yet.
    glDeleteTextures(3, textures);
    // Forgetting the names keeps them from being deleted twice and makes PrepareSceneTarget build
    // anew.
    scene = SceneTarget{};
}

// Makes sure the off-screen target exists at `size`, rebuilding it only when the size changes.
// Returns false when the driver rejects it, and the caller then draws straight to the back buffer.
bool GlRenderBackend::PrepareSceneTarget(const glm::ivec2& size) {
    if (sceneTargetBroken) return false;
    if (scene.framebuffer != 0 && scene.size == size) return true;
    ReleaseSceneTarget();
    auto makeTexture = [&](GLint format, GLenum layout, GLenum type) {
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        // Null data reserves storage only; Execute clears the target before drawing into it.
        glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, layout, type, nullptr);
        // Read with texelFetch only, but a texture with mipmap filtering and no mipmaps reads as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        return texture;
    };
    scene.color = makeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    scene.outline = makeTexture(GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE);
    scene.depth = makeTexture(GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &scene.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, scene.color, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, scene.outline, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, scene.depth, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        Log::Write("GlRenderBackend: the off-screen scene target is not supported here; drawing without outlines");
        ReleaseSceneTarget();
        // Remembered so that the attempt and the log line are not repeated every frame.
        sceneTargetBroken = true;
        return false;
    }
    scene.size = size;
    return true;
}

void GlRenderBackend::Execute(const RenderFrame& frame) {
    drawCalls = 0;
    const RenderEnvironment& env = *frame.environment;
    // Has to be known before the first draw, because the scene must go into the off-screen target
    // from the start for the edge pass to read it.
    const bool edges = std::any_of(frame.commands.begin(), frame.commands.end(),
                                   [](const DrawCommand& command) { return command.pass == DrawPass::Edges; });
    const bool offscreen = edges && PrepareSceneTarget(frame.camera.screenSize);
    glViewport(0, 0, frame.camera.screenSize.x, frame.camera.screenSize.y);
    // glClear obeys the depth mask, so with writes off the old depth would survive.
    glDepthMask(GL_TRUE);
    glClearColor(env.clearColor.r, env.clearColor.g, env.clearColor.b, 1.0f);
    drawingOffscreen = offscreen;
    if (offscreen) {
        glBindFramebuffer(GL_FRAMEBUFFER, scene.framebuffer);
        const GLenum targets[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
        glDrawBuffers(2, targets);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        const GLfloat noOutline[] = {0.0f, 0.0f, 0.0f, 0.0f};
        // glClear has filled both colour targets with the clear colour; the outline target must
        // start at zero instead, or the empty background would carry an outline colour.
        glClearBufferfv(GL_COLOR, 1, noOutline);
    } else {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    // One upload of every instance of the frame; orphaning lets the driver keep last frame's copy busy.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.instances.size_bytes()), nullptr,
                 GL_STREAM_DRAW);
    if (!frame.instances.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(frame.instances.size_bytes()),
                        frame.instances.data());
    }
    if (!frame.mergedVertices.empty()) {
        glBindBuffer(GL_ARRAY_BUFFER, mergedBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.mergedVertices.size_bytes()),
                     frame.mergedVertices.data(), GL_STREAM_DRAW);
    }
    // The static runs stay on the GPU until the renderer builds them again.
    if (frame.staticRevision != uploadedStaticRevision) {
        // Uploading only on a new revision means the renderer must change staticRevision whenever
        // the static vertices change, or old geometry stays on screen.
        uploadedStaticRevision = frame.staticRevision;
        glBindBuffer(GL_ARRAY_BUFFER, staticBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.staticVertices.size_bytes()),
                     frame.staticVertices.data(), GL_STATIC_DRAW);
    }
    // Must come before the mesh passes, which set no camera, light or fog of their own.
    SetFrameUniforms(frame);

    // Meshes are mirrored by the view, so their outward faces wind clockwise on screen.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    for (const DrawCommand& command : frame.commands) {
        // What command.batch indexes depends on the pass: batches for opaque and transparent,
        // mergedRuns for merged and staticRuns for static. The remaining passes draw the frame's
        // data as a whole and ignore it.
        switch (command.pass) {
            case DrawPass::Sky:
                DrawSky(frame);
                break;
            case DrawPass::Opaque:
            case DrawPass::Transparent:
                DrawBatch(frame, frame.batches[command.batch], command.pass);
                break;
            case DrawPass::Merged:
                DrawMerged(frame.mergedRuns[command.batch], mergedVao);
                break;
            case DrawPass::Static:
                DrawMerged(frame.staticRuns[command.batch], staticVao);
                break;
            case DrawPass::Edges:
                if (offscreen) DrawEdges(frame);
                break;
            case DrawPass::Trails:
                DrawTrails(frame);
                break;
            case DrawPass::Particles:
                DrawParticles(frame);
                break;
        }
    }
    // Leaves known state behind for whatever uses the context next, and for the next frame, which
    // expects the default framebuffer to be bound when it draws without the off-screen target.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

// Draws the off-screen scene to the back buffer with outlines added. From here on drawing goes to
// the back buffer, so anything that should get an outline must be drawn earlier.
void GlRenderBackend::DrawEdges(const RenderFrame& frame) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    drawingOffscreen = false;
    // GL writes no depth while the depth test is off, so it is enabled with a function that always
    // passes. Trails and particles are then still hidden by the scene in front of them.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);  // every pixel takes the scene's depth
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glUseProgram(edgeProgram.Id());
    const GLuint textures[] = {scene.color, scene.outline, scene.depth};
    const char* const names[] = {"uSceneColor", "uSceneOutline", "uSceneDepth"};
    for (GLint unit = 0; unit < 3; ++unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
        glUniform1i(edgeProgram.Uniform(names[unit]), unit);
    }
    // The width scales with the screen height: 2 at 1080 pixels gives 2 * 1080 / 720 = 3. Small
    // results are raised to one pixel so the outline does not vanish.
    const float width = frame.environment->outlineWidth * static_cast<float>(frame.camera.screenSize.y) /
                        kOutlineReferenceHeight;
    glUniform1i(edgeProgram.Uniform("uReach"), std::max(1, static_cast<int>(std::lround(width))));
    glUniform2f(edgeProgram.Uniform("uClip"), frame.camera.nearClip, frame.camera.farClip);
    glUniform2f(edgeProgram.Uniform("uMargin"), kEdgeMarginMetres, kEdgeMarginPerMetre);
    glBindVertexArray(emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++drawCalls;
    // Unbinds the textures, since the next frame draws into them again and must not have them
    // bound for reading. Counting down leaves unit 0 active, which the plain texture binds
    // elsewhere expect.
    for (GLint unit = 2; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
        glBindTexture(GL_TEXTURE_2D, 0);
    }
    // The trail and particle passes do not set a depth function, so GL_ALWAYS left here would show
    // them through walls.
    glDepthFunc(GL_LEQUAL);
}

void GlRenderBackend::DrawSky(const RenderFrame& frame) {
    // A sky command requires the environment to have a sky material.
    const Material& sky = *frame.environment->sky;
    // On the far plane, behind everything drawn before it.
    glEnable(GL_DEPTH_TEST);
    // Sky depth equals the cleared depth, so GL_LESS would reject it wherever nothing has been
    // drawn.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glUseProgram(skyProgram.Id());
    const glm::mat4 inverse = glm::inverse(frame.camera.ViewProjection());
    glUniformMatrix4fv(skyProgram.Uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3fv(skyProgram.Uniform("uCameraPosition"), 1, glm::value_ptr(frame.camera.position));
    glUniform3fv(skyProgram.Uniform("uSkyTint"), 1,
                 glm::value_ptr(glm::vec3(sky.GetColor(MaterialProperty::SkyTint))));
    glUniform3fv(skyProgram.Uniform("uHorizonColor"), 1,
                 glm::value_ptr(glm::vec3(sky.GetColor(MaterialProperty::HorizonColor))));
    glUniform3fv(skyProgram.Uniform("uGroundColor"), 1,
                 glm::value_ptr(glm::vec3(sky.GetColor(MaterialProperty::GroundColor))));
    glUniform1f(skyProgram.Uniform("uExposure"), sky.GetFloat(MaterialProperty::Exposure));
    // The core profile needs a bound vertex array even when the shader reads no attributes.
    glBindVertexArray(emptyVao);
    // The sky has no outline: it leaves the outline target as cleared.
    const GLenum colorOnly[] = {GL_COLOR_ATTACHMENT0, GL_NONE};
    const GLenum both[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
    // Only the off-screen framebuffer has these attachments; naming them with the back buffer
    // bound would be a GL error.
    if (drawingOffscreen) glDrawBuffers(2, colorOnly);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (drawingOffscreen) glDrawBuffers(2, both);
    ++drawCalls;
}

// Draws every instance of one batch in a single call, from the instance buffer that Execute has
// already filled.
void GlRenderBackend::DrawBatch(const RenderFrame& frame, const Batch& batch, DrawPass pass) {
    const bool blended = pass == DrawPass::Transparent;
    GpuMesh* mesh = Prepare(*frame.meshes, batch.mesh);
    // A mesh the library does not know skips its batch, which then does not count as a draw call.
    if (!mesh) return;
    const SubMesh& range = frame.meshes->Get(batch.mesh)->subMeshes[batch.subMesh];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // See-through surfaces test depth against the opaque scene but leave it alone, so what lies
    // behind them (drawn earlier, farthest first) still shows.
    glDepthMask(blended ? GL_FALSE : GL_TRUE);
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(meshProgram.Id());
    glUniform1i(meshKindUniform, KindUniform(batch.kind));
    glBindVertexArray(mesh->vao);
    // Prepare may have left the mesh's vertex buffer bound, and the pointers below attach to
    // whichever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    // OpenGL 3.3 and WebGL 2 cannot start a draw at a given instance, so the pointers are moved
    // instead: with firstInstance 10 they begin 10 * sizeof(InstanceData) bytes in.
    const size_t base = static_cast<size_t>(batch.firstInstance) * sizeof(InstanceData);
    const auto stride = static_cast<GLsizei>(sizeof(InstanceData));
    for (GLuint column = 0; column < 4; ++column) {
        // A mat4 input takes four consecutive locations, one vec4 column each.
        glVertexAttribPointer(Src::Model + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(InstanceData, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(Src::BaseColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          Offset(base + offsetof(InstanceData, baseColor)));
    glVertexAttribPointer(Src::OutlineColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          Offset(base + offsetof(InstanceData, outlineColor)));
    glVertexAttribPointer(Src::FogColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          Offset(base + offsetof(InstanceData, fogColor)));
    glVertexAttribPointer(Src::Phase, 1, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(InstanceData, animationPhase)));
    glDrawArraysInstanced(GL_TRIANGLES, static_cast<GLint>(range.firstVertex),
                          static_cast<GLsizei>(range.vertexCount), static_cast<GLsizei>(batch.instanceCount));
    ++drawCalls;
}

// Draws one run of merged vertices from either the per-frame or the static vertex array. No
// instance data is read.
void GlRenderBackend::DrawMerged(const MergedRun& run, GLuint vao) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glUseProgram(meshProgram.Id());
    glUniform1i(meshKindUniform, KindUniform(run.kind));
    glBindVertexArray(vao);
    // These inputs have no array enabled in the merged layouts, so the shader reads the context's
    // constant values. They belong to the context and not to the vertex array, and are therefore
    // set at each draw.
    glVertexAttrib2f(Src::Swing, 0.0f, 0.0f);
    for (GLuint column = 0; column < 4; ++column) {
        // Writes the identity matrix column by column; column 2 becomes (0, 0, 1, 0), so merged
        // positions are used as they are.
        glVertexAttrib4f(Src::Model + column, column == 0 ? 1.0f : 0.0f, column == 1 ? 1.0f : 0.0f,
                         column == 2 ? 1.0f : 0.0f, column == 3 ? 1.0f : 0.0f);
    }
    glVertexAttrib4f(Src::BaseColor, 1.0f, 1.0f, 1.0f, 1.0f);
    glVertexAttrib1f(Src::Phase, 0.0f);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.firstVertex), static_cast<GLsizei>(run.vertexCount));
    ++drawCalls;
}

// Draws all trails as one blended triangle list. They test depth but do not write it, so
// overlapping trails do not cut holes in each other.
void GlRenderBackend::DrawTrails(const RenderFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(trailProgram.Id());
    glUniformMatrix4fv(trailProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(frame.camera.ViewProjection()));
    glBindVertexArray(trailVao);
    glBindBuffer(GL_ARRAY_BUFFER, trailBuffer);
    // Replaces the whole buffer, so the driver need not wait for a draw that still reads last
    // frame's trails.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.trailVertices.size_bytes()),
                 frame.trailVertices.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.trailVertices.size()));
    ++drawCalls;
}

// Draws every particle as an instance of the same square, blended and without depth writes, so
// they mix in the order the frame lists them.
void GlRenderBackend::DrawParticles(const RenderFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(particleProgram.Id());
    glUniformMatrix4fv(particleProgram.Uniform("uViewProjection"), 1, GL_FALSE,
                       glm::value_ptr(frame.camera.ViewProjection()));
    // The camera's axes let the shader turn each square towards the viewer.
    glUniform3fv(particleProgram.Uniform("uCameraRight"), 1, glm::value_ptr(frame.camera.Right()));
    glUniform3fv(particleProgram.Uniform("uCameraUp"), 1, glm::value_ptr(frame.camera.Up()));
    glBindVertexArray(particleVao);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.particles.size_bytes()),
                 frame.particles.data(), GL_STREAM_DRAW);
    // Four corners per instance: 100 particles make 400 vertex shader runs in one draw call.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, static_cast<GLsizei>(frame.particles.size()));
    ++drawCalls;
}

}  // namespace korvex
