#include "platform/runtime/Engine.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/gui/GUI.h"
#include "platform/gui/UiLayout.h"

namespace engine {
namespace detail {
extern Engine* g_current;  // platform/scene/CurrentEngine.cpp
}
using detail::g_current;

Engine::Engine() : Engine(Options{}) {}

Engine::Engine(Options options)
    : options_(std::move(options)),
      routines_(time_, frame_),
      random_(options_.seed ? Random(*options_.seed) : Random()),
      ads_(std::make_unique<RecordingAds>()),
      settings_(options_.settingsPath),
      web_(std::make_unique<WebOpener>()) {
    previous_ = g_current;
    g_current = this;
    scene_.SetEngine(this);
    guiPrevious_ = GUI::Attach(GUIFrame{&input_, &frame_});
    // The interface pieces of the latest GUI pass, so a scripted run can check the layout.
    SetReportField("ui", [] {
        nlohmann::json pieces = nlohmann::json::array();
        for (const UiPiece& p : UiLayout::InPaintingOrder())
            pieces.push_back({{"name", p.name},
                              {"x", p.rect.x},
                              {"y", p.rect.y},
                              {"w", p.rect.width},
                              {"h", p.rect.height},
                              {"touch", p.touch}});
        return pieces;
    });
}

Engine::~Engine() {
    // Components may reach the engine while they are destroyed.
    Engine* saved = g_current;
    g_current = this;
    const GUIFrame savedGui = GUI::Attach(GUIFrame{&input_, &frame_});
    routines_.Clear();
    scene_.DestroyAll();
    triggers_.Clear();
    g_current = (saved == this) ? previous_ : saved;
    GUI::Attach(savedGui.input == &input_ ? guiPrevious_ : savedGui);
}

void Engine::RegisterScene(const std::string& name, SceneSetup setup) {
    scenes_[name] = std::move(setup);
}

std::vector<std::string> Engine::RegisteredScenes() const {
    std::vector<std::string> names;
    for (const auto& [name, setup] : scenes_) names.push_back(name);
    return names;
}

void Engine::LoadScene(const std::string& name) {
    if (frame_ == 0 && scene_.name().empty()) {
        LoadSceneNow(name);
        return;
    }
    pendingLoad_ = name;
}

void Engine::LoadSceneNow(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        Log::Write("engine: no scene named \"" + name + "\"");
        return;
    }
    scene_.BeginLoad(name);
    routines_.Sweep();
    it->second(scene_);
}

nlohmann::json Engine::CollectReportFields() const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, field] : reportFields_) out[key] = field();
    return out;
}

void Engine::CallOnGUI() {
    // Every GUI pass starts from an empty draw list, so what it holds afterwards is this frame's.
    // The GUI notes presses from the real input; while an ad covers the screen the scene's GUI
    // then sees no pointer, and the ad, drawn over everything, alone answers it.
    const bool covered = ads_->covering();
    input_.Restore();
    GUI::BeginFrame();
    if (covered) input_.Withhold();
    scene_.ForEachLiveComponent([](Component& c) { c.OnGUI(); });
    input_.Restore();
    ads_->OnGUI();
}

void Engine::Step(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    const float dt = std::min(unscaledDelta, Time::kMaximumDeltaTime);
    time_.unscaledDeltaTime = unscaledDelta;
    time_.unscaledTime += unscaledDelta;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;

    input_.BeginFrame(frame_);
    ads_->DeliverPending();
    ads_->Tick(unscaledDelta);
    if (ads_->covering()) input_.Withhold();
    scene_.RunPendingStarts();

    // Physics: as many fixed steps as scaled time has accumulated. The tiny slack absorbs
    // rounding so that frames of exactly 0.02 s give one step each.
    physicsAccumulator_ += time_.deltaTime;
    const float frameDelta = time_.deltaTime;
    while (physicsAccumulator_ + 1e-7 >= time_.fixedDeltaTime) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        time_.inFixedStep = true;
        time_.deltaTime = time_.fixedDeltaTime;
        scene_.ForEachLiveComponent([](Component& c) { c.FixedUpdate(); });
        triggers_.Step();
        time_.inFixedStep = false;
        time_.deltaTime = frameDelta;
        scene_.RunPendingStarts();
    }
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

    scene_.ForEachLiveComponent([](Component& c) { c.Update(); });
    routines_.ResumeAll();
    scene_.ForEachLiveComponent([](Component& c) { c.LateUpdate(); });
    if (drawHook) drawHook();
    if (guiHook)
        guiHook();
    else
        CallOnGUI();
    EndOfFrame();
    ++frame_;
}

void Engine::EndOfFrame() {
    scene_.FlushDestroyed();
    routines_.Sweep();
    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        pendingLoad_.clear();
        LoadSceneNow(name);
    }
}

void Engine::Run(long frames, float frameTime) {
    for (long i = 0; i < frames && !quitRequested; ++i) Step(frameTime);
}

}  // namespace engine
