#pragma once

#include <glm/glm.hpp>

#include "platform/scene/Component.h"

namespace engine {

class Scene;

// A perspective camera looking along its object's forward. Of the enabled cameras on active
// objects the one of highest depth draws the frame (a tie goes to the earlier object, then to
// the earlier component), so switching views is a matter of enabling and disabling cameras.
class Camera : public Component {
  public:
    // Degrees: the vertical field on a landscape screen; on a portrait screen the horizontal one,
    // so a phone held upright does not look through a slit.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.1f;
    float farClipPlane = 300.0f;
    float depth = 0.0f;

    // The scene's camera that draws: enabled, active, highest depth. None when there is none.
    static Camera* current(const Scene& scene);
    // The scene's enabled camera tagged "MainCamera", or the drawing camera when none is tagged.
    static Camera* main(const Scene& scene);

    // World to view for OpenGL: the engine's world is left-handed, so z is mirrored here and
    // triangles that are clockwise in the world stay clockwise on screen (drawn with
    // glFrontFace(GL_CW)).
    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    // The vertical field of view, degrees, at a width / height ratio.
    float VerticalFieldOfView(float aspect) const;
    // Screen pixel (origin top left) to a world-space ray direction.
    glm::vec3 ScreenPointToDirection(const glm::vec2& pixel, const glm::vec2& screenSize) const;
};

}  // namespace engine
