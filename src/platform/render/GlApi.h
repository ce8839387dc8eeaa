#pragma once
// The OpenGL entry points: OpenGL 3.3 core through libepoxy on the desktop, WebGL 2 (OpenGL ES 3.0)
// in the browser. The game's shaders are written once; GlProgram swaps their first line for the
// browser's version line.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#include <epoxy/gl.h>
#endif

namespace korvex::GlApi {

/// The version line every shader source starts with (without its newline).
inline constexpr const char* kDesktopShaderVersion = "#version 330 core";
/// The version line and precision the shaders are compiled with on this platform.
#ifdef __EMSCRIPTEN__
inline constexpr const char* kShaderPreamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
inline constexpr const char* kImGuiShaderVersion = "#version 300 es";
#else
inline constexpr const char* kShaderPreamble = "#version 330 core\n";
inline constexpr const char* kImGuiShaderVersion = "#version 330 core";
#endif

}  // namespace korvex::GlApi
