// Collision and ray casts against the block grid: one walking-motor step of the player, and the
// ray probes of the builder's cursor (10 units) and of the ground finders (1000 units down).
#include <benchmark/benchmark.h>

#include "character/CharacterCollider.h"
#include "character/CharacterMotor.h"
#include "character/MapRayIntersection.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/Block.h"
#include "world/Map.h"

namespace {

// Terrain-like ground: stone up to y 20 over 48 x 48 cells, with empty chunks above it up to
// y 127 as a generated world has them, and a wall corner at the origin.
struct WalkingGround {
    engine::Engine engine{
        engine::Engine::Options{.seed = 1, .settingsPath = "/tmp/character_bench.settings"}};
    Cube stone{"Stone"};
    Map* map = nullptr;

    WalkingGround() {
        map = engine.scene().Create("Map")->AddComponent<Map>();
        for (int x = -24; x < 24; ++x)
            for (int z = -24; z < 24; ++z)
                for (int y = 0; y <= 20; ++y) map->SetBlock(&stone, x, y, z);
        for (int cx = -2; cx < 2; ++cx)
            for (int cz = -2; cz < 2; ++cz)
                for (int cy = 0; cy < 8; ++cy) map->GetChunkInstance({cx, cy, cz});
        for (int y = 21; y <= 23; ++y) {
            for (int x = 0; x <= 3; ++x) map->SetBlock(&stone, x, y, 2);
            map->SetBlock(&stone, 2, y, 0);
            map->SetBlock(&stone, 2, y, 1);
        }
        engine.time().deltaTime = engine::Time::kFixedDeltaTime;
        engine.time().inFixedStep = true;
    }
};

// Settles a walker and returns its motor; `direction` is the wished move.
CharacterMotor* MakeWalker(WalkingGround& w, glm::vec3 start, glm::vec3 direction) {
    engine::GameObject* o = w.engine.scene().Create("Player");
    auto* collider = o->AddComponent<CharacterCollider>();
    auto* motor = o->AddComponent<CharacterMotor>();
    collider->SetPosition(start);
    motor->inputMoveDirection = direction;
    for (int i = 0; i < 100; ++i) motor->FixedUpdate();
    return motor;
}

void BM_MotorStepStandingOnGround(benchmark::State& state) {
    WalkingGround w;
    CharacterMotor* motor = MakeWalker(w, {-10.2f, 20.5f, -10.3f}, glm::vec3(0.0f));
    for (auto _ : state) {
        motor->FixedUpdate();
        benchmark::DoNotOptimize(motor->character->deltaPosition);
    }
}
BENCHMARK(BM_MotorStepStandingOnGround);

// Walking into a corner keeps three contacts (floor and two walls) every step.
void BM_MotorStepWalkingIntoACorner(benchmark::State& state) {
    WalkingGround w;
    CharacterMotor* motor = MakeWalker(w, {0.5f, 20.5f, 0.5f}, glm::normalize(glm::vec3(1, 0, 1)));
    for (auto _ : state) {
        motor->FixedUpdate();
        benchmark::DoNotOptimize(motor->character->deltaPosition);
    }
}
BENCHMARK(BM_MotorStepWalkingIntoACorner);

void BM_RayDown(benchmark::State& state) {
    WalkingGround w;
    const float distance = static_cast<float>(state.range(0));
    // Starts just short of `distance` above the ground so that the ray ends on it.
    const Ray ray{{-5.3f, 20.5f + distance - 0.5f, 7.6f}, {0, -1, 0}};
    for (auto _ : state)
        benchmark::DoNotOptimize(MapRayIntersection::Intersection(*w.map, ray, distance));
}
BENCHMARK(BM_RayDown)->Arg(10)->Arg(1000);

// The builder's cursor: 10 units from eye height, slanting down towards the ground.
void BM_RayCursor(benchmark::State& state) {
    WalkingGround w;
    const Ray ray{{-5.3f, 22.1f, 7.6f}, glm::normalize(glm::vec3(0.6f, -0.5f, 0.62f))};
    for (auto _ : state)
        benchmark::DoNotOptimize(MapRayIntersection::Intersection(*w.map, ray, 10));
}
BENCHMARK(BM_RayCursor);

}  // namespace
