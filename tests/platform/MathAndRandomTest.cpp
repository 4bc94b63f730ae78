#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"

namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Euler, AppliedZThenXThenYAndReadBackInRange) {
    // Heading 90 faces +x; pitch +90 looks down; roll turns x toward y.
    ExpectNear(engine::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
    ExpectNear(engine::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
    ExpectNear(engine::EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
    // Order: z first, then x, then y.
    const glm::quat q = engine::EulerToQuat({30, 40, 50});
    const glm::quat manual = engine::EulerToQuat({0, 40, 0}) * engine::EulerToQuat({30, 0, 0}) *
                             engine::EulerToQuat({0, 0, 50});
    ExpectNear(q * glm::vec3(1, 2, 3), manual * glm::vec3(1, 2, 3));
    const glm::vec3 cases[] = {{30, 40, 50}, {350, 10, 0}, {0, 270, 0}, {10, 200, 300}};
    for (glm::vec3 e : cases) ExpectNear(engine::QuatToEuler(engine::EulerToQuat(e)), e, 1e-2f);
    ExpectNear(engine::QuatToEuler(engine::EulerToQuat({0, -90, 0})), {0, 270, 0}, 1e-2f);
}

TEST(Transform, HierarchyComposes) {
    engine::Engine e(engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"});
    auto* parent = e.scene().Create("map");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetEulerAngles({0, 90, 0});
    auto* child = e.scene().Create("chunk", &parent->transform());
    child->transform().localPosition = {0, 0, 16};
    ExpectNear(child->transform().position(), {26, 0, 0});
    ExpectNear(child->transform().forward(), {1, 0, 0});
    child->transform().SetParent(nullptr);  // keeps its world placement
    ExpectNear(child->transform().position(), {26, 0, 0});
    ExpectNear(engine::LookRotation({0, 0, -1}) * glm::vec3(0, 0, 1), {0, 0, -1});
}

TEST(Random, RangesAndReplay) {
    engine::Random a(42), b(42);
    bool sawLow = false;
    for (int i = 0; i < 2000; ++i) {
        const float f = a.Range(100.0f, 150.0f);
        EXPECT_EQ(f, b.Range(100.0f, 150.0f));
        EXPECT_GE(f, 100.0f);
        EXPECT_LE(f, 150.0f);
        const int n = a.Range(0, 3);
        EXPECT_EQ(n, b.Range(0, 3));
        EXPECT_GE(n, 0);
        EXPECT_LT(n, 3);  // upper end excluded
        sawLow = sawLow || n == 0;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(a.Range(5, 5), 5);
}

TEST(Helpers, MoveClampRepeat) {
    ExpectNear(engine::MoveTowards(glm::vec3(0), {10, 0, 0}, 3), {3, 0, 0});
    ExpectNear(engine::MoveTowards(glm::vec3(0), {1, 0, 0}, 3), {1, 0, 0});
    ExpectNear(engine::ClampMagnitude({3, 4, 0}, 1), {0.6f, 0.8f, 0});
    EXPECT_FLOAT_EQ(engine::Repeat(-1, 24), 23);
    EXPECT_FLOAT_EQ(engine::Repeat(25, 24), 1);
    EXPECT_NEAR(engine::Angle(engine::RotateTowards(glm::quat(1, 0, 0, 0),
                                                    engine::EulerToQuat({0, 90, 0}), 30),
                              glm::quat(1, 0, 0, 0)),
                30, 1e-3);
}

}  // namespace
