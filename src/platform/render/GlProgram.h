#pragma once
#include "platform/render/GlApi.h"

#include <string>

namespace korvex {

/// A linked GLSL program. Needs a current GL context for its whole life.
class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Compiles and links; on failure returns false and sets `error` to the driver's message.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string& error);
    GLuint Id() const { return program; }
    /// -1 when the program has no such active uniform (GL ignores writes to -1).
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program = 0;
};

}  // namespace korvex
