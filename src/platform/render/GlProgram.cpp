/*
 * Turns a vertex and a fragment source into one linked program. Build compiles each stage through
 * Compile, links them, and on failure deletes what it made so far and passes on the driver's log.
 */
#include "platform/render/GlProgram.h"

#include <cstring>
#include <vector>

namespace korvex {

namespace {

// The sources are written for the desktop; their version line is swapped for this platform's.
GLuint Compile(GLenum stage, const char* source, std::string& error) {
    const GLuint shader = glCreateShader(stage);
    const size_t versionLength = std::strlen(GlApi::kDesktopShaderVersion);
    const char* body = source;
    if (std::strncmp(source, GlApi::kDesktopShaderVersion, versionLength) == 0) {
        // The preamble ends with its own newline, so the one after the old version line is skipped
        // too. A source without that line is used whole.
        body = source + versionLength;
        if (*body == '\n') ++body;
    }
    const char* parts[] = {GlApi::kShaderPreamble, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so the log reads as an empty string when the driver has
    // nothing to say.
    std::vector<char> log(static_cast<size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program != 0) glDeleteProgram(program);
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vertex == 0) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fragment == 0) {
        glDeleteShader(vertex);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion; they go when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof(log), nullptr, log);
    error = std::string("link: ") + log;
    glDeleteProgram(program);
    // Cleared so that the destructor does not delete the same program again.
    program = 0;
    return false;
}

}  // namespace korvex
