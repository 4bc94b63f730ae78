#pragma once

#include <functional>
#include <map>
#include <optional>

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/core/Ads.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/WebOpener.h"
#include "platform/gui/GUIFrame.h"
#include "platform/input/Input.h"
#include "platform/scene/RoutineScheduler.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TriggerSystem.h"

namespace engine {

// The frame loop and the services of the engine layer. One engine is current at a time
// (the most recently created one still alive), found through Engine::Current() by the program
// (app/) alone; components reach theirs through their scene (Component::engine()).
//
// Frame order: ad notifications and the ad provider's tick (while an ad covers the screen the
// game sees no input), pending Starts, physics steps (each followed by trigger tests),
// Update, routines, LateUpdate, drawing and GUI, then destructions and a requested scene load.
class Engine {
  public:
    struct Options {
        std::optional<uint64_t> seed;
        std::string settingsPath = Settings::DefaultPath();
    };
    Engine();
    explicit Engine(Options options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    using SceneSetup = std::function<void(Scene&)>;
    void RegisterScene(const std::string& name, SceneSetup setup);
    bool HasScene(const std::string& name) const { return scenes_.count(name) > 0; }
    // The registered scenes' names, in alphabetical order.
    std::vector<std::string> RegisteredScenes() const;
    // Takes effect at the end of the frame (or at once before the first frame).
    void LoadScene(const std::string& name);
    void LoadSceneNow(const std::string& name);

    // One frame of `unscaledDelta` real seconds.
    void Step(float unscaledDelta);
    void Run(long frames, float frameTime = 1.0f / 60.0f);

    long frameCount() const { return frame_; }
    Scene& scene() { return scene_; }
    Time& time() { return time_; }
    const Time& time() const { return time_; }
    void SetTimeScale(float s) { time_.timeScale = s; }
    RoutineScheduler& routines() { return routines_; }
    Random& random() { return random_; }
    Input& input() { return input_; }
    TriggerSystem& triggers() { return triggers_; }
    Ads& ads() { return *ads_; }
    void SetAds(std::unique_ptr<Ads> ads) { ads_ = std::move(ads); }
    Settings& settings() { return settings_; }
    WebOpener& web() { return *web_; }
    void SetWebOpener(std::unique_ptr<WebOpener> w) { web_ = std::move(w); }

    // Drawing and GUI belong to the windowed backend; headless runs leave them empty and the
    // engine calls OnGUI itself so GUI logic still runs.
    std::function<void()> drawHook;
    std::function<void()> guiHook;
    void CallOnGUI();

    bool quitRequested = false;
    // False where the program cannot end itself (a browser tab): no screen offers to quit.
    bool canQuit = true;

    // Extra fields of the run report, added by the scenes that know them ("columns_built", ...).
    using ReportField = std::function<nlohmann::json()>;
    void SetReportField(const std::string& key, ReportField field) {
        reportFields_[key] = std::move(field);
    }
    void ClearReportField(const std::string& key) { reportFields_.erase(key); }
    nlohmann::json CollectReportFields() const;

    // Lines of the F3 debug overlay (`name: line()`, listed by name), added by the scenes and
    // components that know them ("chunks", "time of day"); they belong to this engine.
    using DebugLine = std::function<std::string()>;
    void SetDebugLine(const std::string& name, DebugLine line) {
        debugLines_[name] = std::move(line);
    }
    void RemoveDebugLine(const std::string& name) { debugLines_.erase(name); }
    const std::map<std::string, DebugLine>& debugLines() const { return debugLines_; }

  private:
    void EndOfFrame();
    Options options_;
    Time time_;
    double physicsAccumulator_ = 0;
    long frame_ = 0;
    Scene scene_;
    RoutineScheduler routines_;
    Random random_;
    Input input_;
    TriggerSystem triggers_;
    std::unique_ptr<Ads> ads_;
    Settings settings_;
    std::unique_ptr<WebOpener> web_;
    std::map<std::string, SceneSetup> scenes_;
    std::map<std::string, ReportField> reportFields_;
    std::map<std::string, DebugLine> debugLines_;
    std::string pendingLoad_;
    Engine* previous_ = nullptr;
    GUIFrame guiPrevious_;
};

}  // namespace engine
