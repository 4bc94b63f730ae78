#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/input/InputSource.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "world/Block.h"
#include "world/Map.h"

// Input the test sets directly, frame by frame.
class TestInput : public engine::InputSource {
  public:
    void Poll(long, engine::InputFrame& into) override {
        into.axes["Horizontal"] += horizontal;
        into.axes["Vertical"] += vertical;
        into.axes["Mouse X"] += mouseX;
        into.axes["Mouse Y"] += mouseY;
        if (jump) into.buttonsHeld.insert("Jump");
    }
    float horizontal = 0, vertical = 0, mouseX = 0, mouseY = 0;
    bool jump = false;
};

// A headless engine with a map and the four kinds of block: "Stone" (cube), "Cactus", "Plant"
// (cross) and "Water" (fluid). Frames of 0.02 s run exactly one physics step each.
class CharacterWorld {
  public:
    static constexpr float kStep = 0.02f;

    CharacterWorld()
        : engine(engine::Engine::Options{
              .seed = 7, .settingsPath = ::testing::TempDir() + "character.settings"}) {
        input = std::make_shared<TestInput>();
        engine.input().AddSource(input);
        map = engine.scene().Create("Map")->AddComponent<Map>();
    }

    // Fills the box of cells [from, to] (inclusive) with `block`.
    void Fill(const Block& block, Vector3i from, Vector3i to) {
        for (int x = from.x; x <= to.x; ++x)
            for (int y = from.y; y <= to.y; ++y)
                for (int z = from.z; z <= to.z; ++z) map->SetBlock(&block, x, y, z);
    }
    void Put(const Block& block, Vector3i at) { map->SetBlock(&block, at); }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.Step(kStep);
    }

    engine::Engine engine;
    std::shared_ptr<TestInput> input;
    Map* map = nullptr;
    Cube stone{"Stone"};
    Cactus cactus{"Cactus"};
    Cross plant{"Plant"};
    Fluid water{"Water"};
};
