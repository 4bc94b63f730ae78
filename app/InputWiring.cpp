#include "app/InputWiring.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "building/InventoryGUI.h"
#include "building/PauseGUI.h"
#include "options/OptionsScreen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/sdl/GameControllerInput.h"
#include "platform/input/sdl/KeyboardMouseInput.h"
#include "platform/input/sdl/TouchControls.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Window.h"

void ConnectWindowInput(engine::Engine& engine, engine::Window& window, bool touchScreen) {
    auto keyboardMouse = std::make_shared<engine::KeyboardMouseInput>(&engine.input());
    auto touch = std::make_shared<engine::TouchControls>();
    touch->facade = &engine.input();
    engine.input().touchScreen = touchScreen;
    if (touchScreen) {
        touch->SetVisible(true);
        engine.SetReportField("touch_controls_shown", [touch] { return touch->visible(); });
    }
    auto pad = std::make_shared<engine::GameControllerInput>();
    engine.input().AddSource(keyboardMouse);
    engine.input().AddSource(touch);
    engine.input().AddSource(pad);
    engine::GameControllerInput::EnableDevices();
    window.AddEventListener([keyboardMouse, touch, pad](const SDL_Event& e) {
        // A finger (or a click that drives the touch controls) belongs to them alone.
        if (touch->HandleEvent(e)) return;
        keyboardMouse->HandleEvent(e);
        pad->HandleEvent(e);
    });
}

void ConnectScriptedTouch(engine::Engine& engine, engine::ScriptedInput& script) {
    bool touches = false;
    for (const auto& e : script.events())
        touches = touches || e.kind == engine::ScriptedInput::Event::Kind::Touch;
    if (!touches) return;
    auto touch = engine.input().FindSource<engine::TouchControls>();
    if (!touch) {
        touch = std::make_shared<engine::TouchControls>();
        touch->facade = &engine.input();
        engine.input().AddSource(touch);
    }
    script.onTouch =
        [t = std::weak_ptr<engine::TouchControls>(touch)](const engine::ScriptedInput::Event& e) {
            if (auto controls = t.lock())
                controls->Touch(e.finger, e.touchDown,
                                glm::vec2(e.x.value_or(0.0f), e.y.value_or(0.0f)));
        };
}

std::shared_ptr<RandomInput> ConnectRandomInput(engine::Engine& engine, uint64_t seed,
                                                RandomInput::Mode mode) {
    auto player = std::make_shared<RandomInput>(seed, mode);
    player->SetView([&engine, picker = engine::Handle<InventoryGUI>(),
                     pause = engine::Handle<PauseGUI>(),
                     body = engine::Handle<engine::GameObject>()]() mutable {
        // Looked up again only when the scene that held them is gone.
        if (!picker)
            if (auto* p = engine.scene().FindObjectOfType<InventoryGUI>(true))
                picker = p->handle<InventoryGUI>();
        if (!pause)
            if (auto* p = engine.scene().FindObjectOfType<PauseGUI>(true))
                pause = p->handle<PauseGUI>();
        if (!body)
            if (auto* p = engine.scene().FindWithTag("Player")) body = p->handle();
        RandomInput::View view;
        if (body) {
            const glm::vec3 at = body->transform().position();
            view.ground = glm::vec2(at.x, at.z);
        }
        view.pickerOpen = picker && picker->show;
        view.paused = (pause && pause->enabled()) || OptionsScreen::IsOpen();
        return view;
    });
    engine.input().AddSource(player);
    return player;
}
