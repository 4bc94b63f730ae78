// The weather and creatures draw from the engine's random generator in numbers that depend on the
// weather kind and the frame time; the world must not follow them, only the seed.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/runtime/Engine.h"
#include "scenes/GameScene.h"
#include "scenes/ProcessState.h"
#include "scenes/SceneNames.h"
#include "scenes/WeatherSetup.h"
#include "tests/support/TestEngine.h"

namespace {

struct World {
    std::string fingerprint;
    int columns = 0;
};

// The game scene of `seed` in `weather`, run at `frameTime` a frame until 200 frames after the
// loading, with the report's view of the world.
World Play(uint64_t seed, WeatherType weather, float frameTime) {
    ResetProcessState();
    WeatherSetup::startKind = weather;
    engine::Engine engine(TestEngineOptions(seed));
    std::string error;
    EXPECT_TRUE(RegisterGameScenes(engine, error)) << error;
    engine.LoadScene(SceneNames::Game);
    while (!GameScene::LoadingEndFrame(engine.scene()) && engine.frameCount() < 5000)
        engine.Step(frameTime);
    for (int i = 0; i < 200; ++i) engine.Step(frameTime);
    const nlohmann::json report = engine.CollectReportFields();
    World out;
    out.fingerprint = report.value("world_fingerprint", nlohmann::json()).is_string()
                          ? report["world_fingerprint"].get<std::string>()
                          : "";
    out.columns = report.value("columns_built", 0);
    ResetProcessState();
    WeatherSetup::startKind.reset();
    return out;
}

TEST(SeedWorld, TheSameSeedBuildsTheSameWorldInAnyWeatherAndAtAnyPace) {
    const World sun = Play(3, WeatherType::SUN, 1.0f / 60.0f);
    ASSERT_EQ(sun.fingerprint.size(), 16u);
    EXPECT_GT(sun.columns, 45);
    for (const auto& [weather, frameTime] : {std::pair{WeatherType::RAIN, 1.0f / 60.0f},
                                             std::pair{WeatherType::THUNDERSTORM, 1.0f / 20.0f},
                                             std::pair{WeatherType::SNOW, 1.0f / 20.0f}}) {
        const World other = Play(3, weather, frameTime);
        EXPECT_EQ(other.columns, sun.columns) << WeatherKindName(weather);
        EXPECT_EQ(other.fingerprint, sun.fingerprint) << WeatherKindName(weather);
    }
    EXPECT_NE(Play(4, WeatherType::SUN, 1.0f / 60.0f).fingerprint, sun.fingerprint);
}

}  // namespace
