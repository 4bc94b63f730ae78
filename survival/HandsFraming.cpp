#include "survival/HandsFraming.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Screen.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"

void HandsFraming::Update() {
    const engine::Transform* parent = transform().parent();
    const engine::Camera* camera =
        parent ? parent->gameObject().GetComponent<engine::Camera>() : nullptr;
    const float fov = camera ? camera->fieldOfView : 60.0f;
    const float aspect = static_cast<float>(engine::Screen::width()) /
                         static_cast<float>(std::max(engine::Screen::height(), 1));
    const float halfWidth = std::tan(fov * 0.5f * 3.14159265f / 180.0f) * aspect * kDepth;
    float x = std::min(kRight, halfWidth * 0.6f);
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(std::max(engine::Screen::height(), 1));
    if (w > h) {
        // Right of the panel's buttons along the bottom, so the held item is not seen through
        // them (the bed's slot at the panel's right end); upright the panel spans the screen.
        float panelRight = 0.0f;
        for (const engine::Rect& a : engine().input().GuiAreas())
            if (a.y > h * 0.5f) panelRight = std::max(panelRight, a.xMax());
        if (panelRight > 0.0f) {
            const float least = (panelRight + kItemReach * h - w * 0.5f) / (w * 0.5f) * halfWidth;
            x = std::min(std::max(x, least), halfWidth * 0.85f);
        }
    }
    transform().localPosition = glm::vec3(x, -kDown, kDepth);
}
