#include "app/GameSetup.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "options/Options.h"
#include "platform/render/WorldResolution.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/LocalAds.h"

bool GameSetup::LoadOptions(const std::string& settingsPath, const std::vector<std::string>& sets,
                            std::string& error) {
    Options& options = Options::Current();
    options.Load(Options::PathBeside(settingsPath));
    for (const std::string& s : sets)
        if (!options.ApplyOverride(s, error)) return false;
    return true;
}

void GameSetup::InstallAds(engine::Engine& engine, bool enabled) {
    engine::LocalAds::Options adOptions;
    adOptions.enabled = enabled;
    adOptions.title = "Blockisle";
    adOptions.line = "Build, hunt and survive on the islands";
    auto ads = std::make_unique<engine::LocalAds>(adOptions);
    const engine::LocalAds* seen = ads.get();
    engine.SetAds(std::move(ads));
    engine.SetReportField("ads", [seen] {
        return nlohmann::json{{"requests", seen->requests()}, {"shown", seen->shown()}};
    });
    engine.SetReportField("ad_covering", [seen] { return seen->covering(); });
}

void GameSetup::ReportRender(engine::Engine& engine) {
    engine.SetReportField("render", []() -> nlohmann::json {
        using engine::WorldResolution;
        const WorldResolution::Size world = WorldResolution::lastWorld;
        const WorldResolution::Size screen = WorldResolution::lastScreen;
        if (world.width <= 0) return nullptr;
        return {
            {"screen", {screen.width, screen.height}},
            {"world", {world.width, world.height}},
            {"render_scale", WorldResolution::scale},
            {"pixel_cap", WorldResolution::pixelCap > 0 ? nlohmann::json(WorldResolution::pixelCap)
                                                        : nlohmann::json(nullptr)}};
    });
}
