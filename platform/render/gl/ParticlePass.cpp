#include "platform/render/gl/ParticlePass.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/render/ParticleSystem.h"
#include "platform/render/gl/ShaderSources.h"
#include "platform/runtime/Engine.h"

namespace engine {

ParticlePass::~ParticlePass() {
    if (buffer_) glDeleteBuffers(1, &buffer_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool ParticlePass::Init(std::string& error) {
    if (!shader_.Build("particles", shaders::kParticleVertex, shaders::kParticleFragment, error))
        return false;
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, size)));
    glBindVertexArray(0);
    return true;
}

void ParticlePass::Draw(const Scene& scene, const glm::mat4& view, const glm::mat4& proj,
                        int viewportHeight, float fovDegrees) {
    vertices_.clear();
    streaks_.clear();
    for (ParticleSystem* ps : scene.FindObjectsOfType<ParticleSystem>()) {
        if (!ps->enabled()) continue;
        for (const auto& p : ps->particles()) {
            // Fade out over the last fifth of a particle's life.
            const float left = p.lifetime > 0 ? (p.lifetime - p.age) / p.lifetime : 0.0f;
            glm::vec4 c = ps->startColor;
            c.a *= std::min(1.0f, left * 5.0f);
            if (ps->stretch > 0.0f) {
                streaks_.push_back({p.position, c, ps->startSize});
                c.a *= 0.2f;  // the tail fades
                streaks_.push_back({p.position - p.velocity * ps->stretch, c, ps->startSize});
            } else {
                vertices_.push_back({p.position, c, ps->startSize});
            }
        }
    }
    if (vertices_.empty() && streaks_.empty()) return;
    glEnable(GL_PROGRAM_POINT_SIZE);
    shader_.Use();
    shader_.Set("uView", view);
    shader_.Set("uProj", proj);
    shader_.Set("uPixelsPerUnit",
                float(viewportHeight) / (2.0f * std::tan(glm::radians(fovDegrees) * 0.5f)));
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    // Points, then streaks, from one buffer.
    const size_t points = vertices_.size();
    vertices_.insert(vertices_.end(), streaks_.begin(), streaks_.end());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    if (points > 0) {
        shader_.Set("uStreaks", 0);
        glDrawArrays(GL_POINTS, 0, GLsizei(points));
    }
    if (!streaks_.empty()) {
        shader_.Set("uStreaks", 1);
        glDrawArrays(GL_LINES, GLsizei(points), GLsizei(streaks_.size()));
    }
    glBindVertexArray(0);
}

}  // namespace engine
