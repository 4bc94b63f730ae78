#include "platform/window/ImGuiLayer.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <epoxy/gl.h>
#include <imgui.h>

#include <algorithm>

#include "platform/gui/GUIDrawList.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/TextureCache.h"

namespace engine {
namespace {

// The built-in font is rasterised large once and scaled down per text, which keeps big labels
// crisp.
constexpr float kFontPixels = 26.0f;

ImU32 ToColor(const glm::vec4& c) {
    const glm::vec4 v = glm::clamp(c, 0.0f, 1.0f);
    return ImGui::ColorConvertFloat4ToU32(ImVec4(v.r, v.g, v.b, v.a));
}

}  // namespace

ImGuiLayer::ImGuiLayer(SDL_Window* window, void* glContext) {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGui::SetCurrentContext(context_);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the game writes no files
    ImFontConfig cfg;
    cfg.SizePixels = kFontPixels;
    io.Fonts->AddFontDefault(&cfg);
    io.FontGlobalScale = 13.0f / kFontPixels;
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, glContext);
    // An OpenGL ES context (the browser's WebGL2) takes ES shaders.
    ImGui_ImplOpenGL3_Init(epoxy_is_desktop_gl() ? "#version 330 core" : "#version 300 es");
}

ImGuiLayer::~ImGuiLayer() {
    ImGui::SetCurrentContext(context_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext(context_);
}

void ImGuiLayer::ProcessEvent(const SDL_Event& e) {
    ImGui_ImplSDL2_ProcessEvent(&e);
}

void ImGuiLayer::NewFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::Paint(const GUIDrawList& list, TextureCache& textures, float pixelsPerPoint) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const float s = pixelsPerPoint > 0 ? 1.0f / pixelsPerPoint : 1.0f;
    ImFont* font = ImGui::GetFont();
    for (const GUIDrawCommand& c : list.commands()) {
        const ImVec2 a(c.rect.x * s, c.rect.y * s), b(c.rect.xMax() * s, c.rect.yMax() * s);
        dl->PushClipRect(ImVec2(c.clip.x * s, c.clip.y * s),
                         ImVec2(c.clip.xMax() * s, c.clip.yMax() * s), true);
        switch (c.kind) {
            case GUIDrawCommand::Kind::Fill:
                dl->AddRectFilled(a, b, ToColor(c.color));
                break;
            case GUIDrawCommand::Kind::Frame:
                dl->AddRect(a, b, ToColor(c.color), 0.0f, 0, 1.5f);
                break;
            case GUIDrawCommand::Kind::Image: {
                const unsigned id = textures.Get(c.textureOwner);
                // GUI rectangles grow downwards, texture coordinates upwards.
                dl->AddImage(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(id)), a, b,
                             ImVec2(c.uv.x, c.uv.y + c.uv.height),
                             ImVec2(c.uv.x + c.uv.width, c.uv.y), ToColor(c.color));
                break;
            }
            case GUIDrawCommand::Kind::Text: {
                const float size = c.fontSize * s;
                const ImVec2 ts = font->CalcTextSizeA(size, 1e9f, 0.0f, c.text.c_str());
                const int col = int(c.alignment) % 3, row = int(c.alignment) / 3;
                const float x = a.x + (b.x - a.x - ts.x) * (col * 0.5f);
                const float y = a.y + std::max(0.0f, (b.y - a.y - ts.y)) * (row * 0.5f);
                dl->AddText(font, size, ImVec2(x, y), ToColor(c.color), c.text.c_str());
                break;
            }
        }
        dl->PopClipRect();
    }
}

void ImGuiLayer::Render() {
    ImGui::SetCurrentContext(context_);
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
