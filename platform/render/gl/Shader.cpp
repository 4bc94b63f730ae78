/*
 * Turns a vertex and a fragment body into one linked GL program and sets its uniforms by name.
 * Build puts the same header before both bodies, compiles each and links them. Use makes the
 * program current, and the Set overloads write through Location, which remembers what it looked
 * up. The glUniform calls act on the program in use, so Use has to come before Set.
 */
#include "platform/render/gl/Shader.h"

#include <epoxy/gl.h>

#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {

// On failure returns 0, GL's null name, with at most 2047 characters in `log`; on success the
// caller owns the shader.
GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    GLuint s = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        GLsizei n = 0;
        glGetShaderInfoLog(s, sizeof buf, &n, buf);
        log.assign(buf, size_t(n));
        glDeleteShader(s);
        return 0;
    }
    return s;
}

}  // namespace

std::string Shader::Header(bool es) {
    return es ? "#version 300 es\nprecision highp float;\n" : "#version 330 core\n";
}

Shader::~Shader() {
    if (program_) glDeleteProgram(program_);
}

bool Shader::Build(std::string_view name, std::string_view vertexBody,
                   std::string_view fragmentBody, std::string& error) {
    // Asks the current context which GLSL dialect it takes, so one must be current here.
    const std::string header = Header(!epoxy_is_desktop_gl());
    std::string log;
    GLuint vs = Compile(GL_VERTEX_SHADER, header + std::string(vertexBody), log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, header + std::string(fragmentBody), log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        GLsizei n = 0;
        glGetProgramInfoLog(program_, sizeof buf, &n, buf);
        error = std::string(name) + " link: " + std::string(buf, size_t(n));
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the name again.
        program_ = 0;
        return false;
    }
    return true;
}

void Shader::Use() const {
    glUseProgram(program_);
}

// A name the program lacks is cached as -1, which glUniform calls silently ignore.
int Shader::Location(const char* uniform) {
    auto it = locations_.find(uniform);
    if (it != locations_.end()) return it->second;
    const int loc = glGetUniformLocation(program_, uniform);
    locations_.emplace(uniform, loc);
    return loc;
}

void Shader::Set(const char* u, int v) {
    glUniform1i(Location(u), v);
}
void Shader::Set(const char* u, float v) {
    glUniform1f(Location(u), v);
}
void Shader::Set(const char* u, const glm::vec2& v) {
    glUniform2fv(Location(u), 1, glm::value_ptr(v));
}
void Shader::Set(const char* u, const glm::vec3& v) {
    glUniform3fv(Location(u), 1, glm::value_ptr(v));
}
void Shader::Set(const char* u, const glm::vec4& v) {
    glUniform4fv(Location(u), 1, glm::value_ptr(v));
}
// GL_FALSE because glm already stores matrices by column.
void Shader::Set(const char* u, const glm::mat4& v) {
    glUniformMatrix4fv(Location(u), 1, GL_FALSE, glm::value_ptr(v));
}

}  // namespace engine
