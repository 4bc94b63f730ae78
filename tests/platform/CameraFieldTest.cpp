#include <gtest/gtest.h>

#include <cmath>

#include <glm/glm.hpp>

#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"

namespace {

// The angle between the view's centre and the middle of its left edge, and of its top edge.
glm::vec2 HalfFields(const engine::Camera& camera, glm::vec2 screen) {
    const glm::vec3 centre = camera.ScreenPointToDirection(screen * 0.5f, screen);
    const glm::vec3 left = camera.ScreenPointToDirection({0.0f, screen.y * 0.5f}, screen);
    const glm::vec3 top = camera.ScreenPointToDirection({screen.x * 0.5f, 0.0f}, screen);
    return glm::degrees(
        glm::vec2(std::acos(glm::dot(centre, left)), std::acos(glm::dot(centre, top))));
}

TEST(CameraField, PortraitKeepsTheFieldAcrossLandscapeKeepsTheFieldUp) {
    engine::Engine engine(engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"});
    auto* camera = engine.scene().Create("camera")->AddComponent<engine::Camera>();
    const glm::vec2 landscape = HalfFields(*camera, {844, 390});
    EXPECT_NEAR(landscape.y, 30.0f, 0.1f);
    EXPECT_GT(landscape.x, 30.0f);
    const glm::vec2 portrait = HalfFields(*camera, {390, 844});
    EXPECT_NEAR(portrait.x, 30.0f, 0.1f);  // 60 degrees across, not a 30 degree slit
    EXPECT_GT(portrait.y, 45.0f);
    EXPECT_NEAR(camera->VerticalFieldOfView(390.0f / 844.0f), 2.0f * portrait.y, 0.2f);
}

}  // namespace
