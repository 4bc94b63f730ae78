#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// Euler angles are degrees applied z first, then x, then y (left-handed world: x right, y up,
// z forward). Read back in [0, 360).
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

// Rotation whose forward (0, 0, 1) points along `forward`, keeping `up` as close to up as possible.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = glm::vec3(0, 1, 0));
// Turns `from` toward `to` by at most `maxDegrees`.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
float Angle(const glm::quat& a, const glm::quat& b);  // degrees
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDistance);
float MoveTowards(float current, float target, float maxDelta);
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);
float Repeat(float t, float length);    // t wrapped into [0, length)
float Lerp(float a, float b, float t);  // t clamped to [0, 1]
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);
float InverseLerp(float a, float b, float v);
float Clamp01(float v);

}  // namespace engine
