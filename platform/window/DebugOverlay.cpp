#include "platform/window/DebugOverlay.h"

#include <imgui.h>

#include "platform/render/gl/Renderer.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Transform.h"

namespace engine {

void DebugOverlay::NoteFrame(double seconds) {
    lastFrame_ = seconds;
    smoothedFrame_ += (seconds - smoothedFrame_) * 0.05;
}

void DebugOverlay::Draw(const Renderer& renderer, Engine& engine) {
    if (!visible) return;
    ImGui::SetNextWindowPos(ImVec2(8, 8), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(0.55f);
    const ImGuiWindowFlags flags =
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing |
        ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoInputs;
    if (ImGui::Begin("Debug", nullptr, flags)) {
        ImGui::Text("%.0f fps  %.2f ms (last %.2f ms)",
                    smoothedFrame_ > 0 ? 1.0 / smoothedFrame_ : 0.0, smoothedFrame_ * 1000.0,
                    lastFrame_ * 1000.0);
        if (Camera* cam = Camera::current(engine.scene())) {
            const glm::vec3 p = cam->transform().position();
            ImGui::Text("position %.1f %.1f %.1f", double(p.x), double(p.y), double(p.z));
        }
        const Renderer::Stats& s = renderer.stats();
        ImGui::Text("meshes %d / %d drawn, triangles %ld / %ld", s.renderersDrawn,
                    s.renderersLoaded, s.trianglesDrawn, s.trianglesLoaded);
        ImGui::Text("draw calls %d, submit %.2f ms, GPU meshes %.1f MB", s.drawCalls,
                    s.submitMilliseconds, double(s.gpuMeshBytes) / (1024.0 * 1024.0));
        for (const auto& [name, provider] : engine.debugLines())
            if (provider) ImGui::Text("%s: %s", name.c_str(), provider().c_str());
    }
    ImGui::End();
}

}  // namespace engine
