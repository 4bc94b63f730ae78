#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>

namespace engine {

// A linked GL program. Sources are written in the common subset of GLSL 3.30 core and GLSL ES
// 3.00; the version line (and the ES precision line) is prepended here.
class Shader {
  public:
    Shader() = default;
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // False with a message naming the stage and the compiler's log.
    bool Build(std::string_view name, std::string_view vertexBody, std::string_view fragmentBody,
               std::string& error);
    void Use() const;
    unsigned program() const { return program_; }

    int Location(const char* uniform);
    void Set(const char* uniform, int v);
    void Set(const char* uniform, float v);
    void Set(const char* uniform, const glm::vec2& v);
    void Set(const char* uniform, const glm::vec3& v);
    void Set(const char* uniform, const glm::vec4& v);
    void Set(const char* uniform, const glm::mat4& v);

    // "#version 330 core" for desktop GL, "#version 300 es" with a precision line for GL ES.
    static std::string Header(bool es);

  private:
    unsigned program_ = 0;
    std::unordered_map<std::string, int> locations_;
};

}  // namespace engine
