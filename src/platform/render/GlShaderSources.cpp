#include "platform/render/GlShaderSources.h"

namespace korvex::GlShaderSources {

#define KORVEX_MESH_INPUTS                           \
    "layout(location = 0) in vec3 aPosition;\n"      \
    "layout(location = 1) in vec3 aNormal;\n"        \
    "layout(location = 3) in vec4 aColor;\n"         \
    "layout(location = 4) in vec2 aSwing;\n"         \
    "layout(location = 5) in mat4 iModel;\n"         \
    "layout(location = 9) in vec4 iBaseColor;\n"     \
    "layout(location = 10) in vec4 iOutlineColor;\n" \
    "layout(location = 11) in vec4 iFogColor;\n"     \
    "layout(location = 12) in float iPhase;\n"

// Walk-cycle sway: the part turns about the mesh X axis through its hinge height.
#define KORVEX_SWING                                                              \
    "vec3 SwingAboutX(vec3 v, float angle, float pivot, float w) {\n"             \
    "    float c = cos(angle), s = sin(angle);\n"                                 \
    "    float y = v.y - pivot * w;\n"                                            \
    "    return vec3(v.x, pivot * w + y * c - v.z * s, y * s + v.z * c);\n"       \
    "}\n"                                                                         \
    "mat3 Cofactor(mat3 m) {\n"                                                   \
    "    return mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));\n" \
    "}\n"

const char* const kMeshVertex =
    "#version 330 core\n" KORVEX_MESH_INPUTS KORVEX_SWING
    "uniform mat4 uViewProjection;\n"
    "out vec3 vWorldPosition;\n"
    "flat out vec3 vNormal;\n"
    "out vec4 vColor;\n"
    "flat out vec4 vFogColor;\n"
    "flat out vec4 vOutlineColor;\n"
    "void main() {\n"
    "    float angle = aSwing.x * sin(6.28318531 * iPhase);\n"
    "    vec3 position = SwingAboutX(aPosition, angle, aSwing.y, 1.0);\n"
    "    vec3 normal = SwingAboutX(aNormal, angle, aSwing.y, 0.0);\n"
    "    vec4 world = iModel * vec4(position, 1.0);\n"
    "    vNormal = normalize(Cofactor(mat3(iModel)) * normal);\n"
    "    vWorldPosition = world.xyz;\n"
    "    vColor = vec4(mix(aColor.rgb, aColor.rgb * iBaseColor.rgb, aColor.a), iBaseColor.a);\n"
    "    vFogColor = iFogColor;\n"
    "    vOutlineColor = vec4(iOutlineColor.rgb, iOutlineColor.a < 0.004 ? 0.0 : 1.0);\n"
    "    gl_Position = uViewProjection * world;\n"
    "}\n";

const char* const kMeshFragment =
    "#version 330 core\n"
    "in vec3 vWorldPosition;\n"
    "flat in vec3 vNormal;\n"
    "in vec4 vColor;\n"
    "flat in vec4 vFogColor;\n"
    "flat in vec4 vOutlineColor;\n"
    "uniform int uKind;\n"  // 0 lit, 1 unlit, 2 water
    "uniform vec3 uLightDirection;\n"
    "uniform vec3 uLightColor;\n"
    "uniform vec3 uAmbientColor;\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform vec3 uHorizonColor;\n"
    "uniform vec4 uVerticalFog;\n"
    "uniform vec4 uFogParams;\n"  // fog top, fog bottom, haze start, haze end
    "uniform float uHazeStrength;\n"
    // The second target feeds the edge pass: the outline colour, alpha 1 where one is drawn.
    "layout(location = 0) out vec4 fragColor;\n"
    "layout(location = 1) out vec4 outlineColor;\n"
    "void main() {\n"
    "    vec3 n = normalize(vNormal);\n"
    "    float sun = max(dot(n, -uLightDirection), 0.0);\n"
    "    vec3 color = vColor.rgb;\n"
    "    if (uKind == 0) {\n"
    "        color *= uAmbientColor + uLightColor * sun;\n"
    "    } else if (uKind == 2) {\n"
    "        vec3 toCamera = normalize(uCameraPosition - vWorldPosition);\n"
    "        float facing = clamp(dot(n, toCamera), 0.0, 1.0);\n"
    "        color = mix(vColor.rgb, vFogColor.rgb, facing * vFogColor.a);\n"
    "        color *= uAmbientColor + uLightColor * sun;\n"
    "    }\n"
    "    if (uKind != 2) {\n"
    "        vec4 fog = vFogColor.a > 0.0 ? vFogColor : uVerticalFog;\n"
    "        float f = clamp((uFogParams.x - vWorldPosition.y) / max(uFogParams.x - uFogParams.y, 1e-3), "
    "0.0, 1.0);\n"
    "        color = mix(color, fog.rgb, f * fog.a);\n"
    "    }\n"
    "    float d = distance(uCameraPosition, vWorldPosition);\n"
    "    color = mix(color, uHorizonColor, smoothstep(uFogParams.z, uFogParams.w, d) * uHazeStrength);\n"
    "    fragColor = vec4(color, vColor.a);\n"
    "    outlineColor = vOutlineColor;\n"
    "}\n";

// The outlines, drawn over the finished opaque scene in one full-screen pass: a pixel takes the
// outline colour of a neighbour the outline width away (left, right, up or down) that lies clearly
// in front of the surface under the pixel (that surface's depth is carried on to the neighbour through the opposite
// neighbour, so a floor seen edge-on is not mistaken for an edge). Writes the scene's depth too,
// so see-through surfaces, trails and particles drawn after it are hidden as before.
const char* const kEdgeVertex =
    "#version 330 core\n"
    "void main() {\n"
    "    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;\n"
    "    gl_Position = vec4(p, 0.0, 1.0);\n"
    "}\n";

const char* const kEdgeFragment =
    "#version 330 core\n"
    "uniform sampler2D uSceneColor;\n"
    "uniform sampler2D uSceneOutline;\n"
    "uniform highp sampler2D uSceneDepth;\n"
    "uniform vec2 uClip;\n"    // near, far plane in metres
    "uniform int uReach;\n"    // sample distance in pixels
    "uniform vec2 uMargin;\n"  // metres, and metres per metre of depth, a neighbour must be nearer
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    ivec2 p = ivec2(gl_FragCoord.xy);\n"
    "    ivec2 last = textureSize(uSceneDepth, 0) - 1;\n"
    "    ivec2 q[4] = ivec2[4](ivec2(min(p.x + uReach, last.x), p.y), ivec2(max(p.x - uReach, 0), p.y),\n"
    "                          ivec2(p.x, min(p.y + uReach, last.y)), ivec2(p.x, max(p.y - uReach, 0)));\n"
    "    float dp = texelFetch(uSceneDepth, p, 0).r;\n"
    "    vec4 d = vec4(texelFetch(uSceneDepth, q[0], 0).r, texelFetch(uSceneDepth, q[1], 0).r,\n"
    "                  texelFetch(uSceneDepth, q[2], 0).r, texelFetch(uSceneDepth, q[3], 0).r);\n"
    // The margin in stored depth: stored depth changes by near * far / ((far - near) * e * e) a metre.
    "    float n = uClip.x, f = uClip.y;\n"
    "    float e = n * f / (f - dp * (f - n));\n"
    "    float margin = (uMargin.x + uMargin.y * e) * n * f / ((f - n) * e * e);\n"
    // The surface under this pixel, carried on to each neighbour from the opposite one.
    "    vec4 surface = min(vec4(dp), 2.0 * dp - d.yxwz);\n"
    "    bvec4 nearer = lessThan(d, surface - margin);\n"
    "    vec3 color = texelFetch(uSceneColor, p, 0).rgb;\n"
    "    float best = dp;\n"
    "    if (any(nearer)) {\n"
    "        for (int i = 0; i < 4; ++i) {\n"
    "            if (!nearer[i] || d[i] >= best) continue;\n"
    "            vec4 outline = texelFetch(uSceneOutline, q[i], 0);\n"
    "            if (outline.a < 0.5) continue;\n"
    "            best = d[i];\n"
    "            color = outline.rgb;\n"
    "        }\n"
    "    }\n"
    "    fragColor = vec4(color, 1.0);\n"
    "    gl_FragDepth = best;\n"
    "}\n";

// Vertex ids 0, 1 and 2 become (-1, -1), (3, -1) and (-1, 3), one triangle whose middle covers the
// whole screen.
const char* const kSkyVertex =
    "#version 330 core\n"
    "out vec2 vNdc;\n"
    "void main() {\n"
    "    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;\n"
    "    vNdc = p;\n"
    "    gl_Position = vec4(p, 1.0, 1.0);\n"
    "}\n";

// Takes the pixel back to the far plane in world space and uses the direction from the camera to
// it. Upwards, the power 0.55 leaves the horizon colour quickly: at dir.y = 0.5 the tint already
// has about 0.68. Downwards, the ground colour is complete from dir.y = -0.2.
const char* const kSkyFragment =
    "#version 330 core\n"
    "in vec2 vNdc;\n"
    "uniform mat4 uInverseViewProjection;\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform vec3 uSkyTint;\n"
    "uniform vec3 uHorizonColor;\n"
    "uniform vec3 uGroundColor;\n"
    "uniform float uExposure;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);\n"
    "    vec3 dir = normalize(far.xyz / far.w - uCameraPosition);\n"
    "    vec3 color = dir.y >= 0.0 ? mix(uHorizonColor, uSkyTint, pow(dir.y, 0.55))\n"
    "                              : mix(uHorizonColor, uGroundColor, clamp(-dir.y * 5.0, 0.0, 1.0));\n"
    "    fragColor = vec4(color * uExposure, 1.0);\n"
    "}\n";

// Trail positions are already in world space, so there is no model matrix.
const char* const kTrailVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec3 aPosition;\n"
    "layout(location = 1) in vec4 aColor;\n"
    "uniform mat4 uViewProjection;\n"
    "out vec4 vColor;\n"
    "void main() {\n"
    "    vColor = aColor;\n"
    "    gl_Position = uViewProjection * vec4(aPosition, 1.0);\n"
    "}\n";

const char* const kTrailFragment =
    "#version 330 core\n"
    "in vec4 vColor;\n"
    "out vec4 fragColor;\n"
    "void main() { fragColor = vColor; }\n";

// The corners run from -1 to 1 and are scaled by half the size, so a size of 2 spans 2 metres. The
// square turns within the camera plane, while vCorner keeps the unrotated corner for the disc
// test.
const char* const kParticleVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec2 aCorner;\n"
    "layout(location = 1) in vec4 iPositionSize;\n"
    "layout(location = 2) in vec4 iColor;\n"
    "layout(location = 3) in vec2 iRotationDisc;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraRight;\n"
    "uniform vec3 uCameraUp;\n"
    "out vec2 vCorner;\n"
    "out vec4 vColor;\n"
    "flat out float vDisc;\n"
    "void main() {\n"
    "    float c = cos(iRotationDisc.x), s = sin(iRotationDisc.x);\n"
    "    vec2 corner = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * (0.5 * "
    "iPositionSize.w);\n"
    "    vec3 world = iPositionSize.xyz + uCameraRight * corner.x + uCameraUp * corner.y;\n"
    "    vCorner = aCorner;\n"
    "    vColor = iColor;\n"
    "    vDisc = iRotationDisc.y;\n"
    "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

const char* const kParticleFragment =
    "#version 330 core\n"
    "in vec2 vCorner;\n"
    "in vec4 vColor;\n"
    "flat in float vDisc;\n"
    "out vec4 fragColor;\n"
    "void main() {\n"
    "    if (vDisc > 0.5 && dot(vCorner, vCorner) > 1.0) discard;\n"
    "    fragColor = vColor;\n"
    "}\n";

#undef KORVEX_MESH_INPUTS
#undef KORVEX_SWING

}  // namespace korvex::GlShaderSources
