#include "platform/render/gl/Shader.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/render/gl/Renderer.h"
#include "platform/window/Window.h"

namespace {

// The built-in programs must also build for OpenGL ES 3.00, the later phone and web targets.
TEST(Shader, BuiltInProgramsBuildForGlEs3) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::Window::Options o;
    o.width = 64;
    o.height = 64;
    o.hidden = true;
    o.es = true;
    std::string error;
    auto window = engine::Window::Create(o, error);
    if (!window) GTEST_SKIP() << "no off-screen OpenGL ES 3 context: " << error;
    ASSERT_NE(window->glVersion().find("OpenGL ES"), std::string::npos) << window->glVersion();
    engine::Renderer renderer;
    EXPECT_TRUE(renderer.Init(error)) << error;
}

TEST(Shader, CompileErrorsNameTheProgramAndStage) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    engine::Window::Options o;
    o.width = 64;
    o.height = 64;
    o.hidden = true;
    std::string error;
    auto window = engine::Window::Create(o, error);
    if (!window) GTEST_SKIP() << "no off-screen OpenGL context: " << error;
    engine::Shader shader;
    EXPECT_FALSE(shader.Build("broken", "void main() { gl_Position = vec4(0.0); }",
                              "out vec4 c; void main() { c = undefinedThing; }", error));
    EXPECT_NE(error.find("broken fragment shader"), std::string::npos) << error;
}

}  // namespace
