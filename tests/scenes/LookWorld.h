#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include "content/BlockSetFile.h"
#include "lighting/ChunkSunLightComputer.h"
#include "platform/core/MathUtil.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "platform/window/WindowedApp.h"
#include "scenes/GameScene.h"
#include "timeofday/DayNightRig.h"
#include "timeofday/ToD_Base.h"
#include "world/BlockSet.h"
#include "world/ColumnMap.h"
#include "world/Map.h"

// The game's block set and day-night rig in an off-screen window, with a small hand-built world
// and a free camera: what a player would see, without generating terrain. `app` is none when no
// GL context can be had (tests then skip).
class LookWorld {
  public:
    explicit LookWorld(int width, int height, int hour = 12)
        : engine(engine::Engine::Options{.seed = 1, .settingsPath = "/dev/null"}) {
        std::string error;
        auto loaded = BlockSetFile::Load(GameScene::DefaultBlockSetPath(), error);
        if (!loaded) {
            ADD_FAILURE() << error;
            return;
        }
        blocks = std::make_shared<BlockSetFile>(std::move(*loaded));
        engine.RegisterScene("Look", [this, hour](engine::Scene& scene) {
            map = GameScene::CreateWorld(scene, *blocks)->GetComponent<Map>();
            clock = DayNightRig::Create(scene);
            clock->GetSet_iStartHour() = hour;
            clock->GetSet_fTimeMultiplier() = 0.0f;
            camera = scene.Create("Camera")->AddComponent<engine::Camera>();
        });
        engine.LoadSceneNow("Look");
        engine::WindowOptions options;
        options.width = width;
        options.height = height;
        options.offscreen = true;
        options.mute = true;
        app = engine::WindowedApp::Create(engine, options, error);
        skipReason = error;
    }

    const Block* BlockNamed(const char* name) const {
        return map->GetBlockSet()->GetBlock(std::string_view(name));
    }

    // A square of `block` from -half to half in x and z with its top at `top`, ground under it.
    void Floor(const char* name, int half, int top) {
        for (int x = -half; x <= half; ++x)
            for (int z = -half; z <= half; ++z)
                for (int y = 0; y <= top; ++y)
                    map->SetBlock(BlockNamed(y == top ? name : "Stone"), x, y, z);
    }

    // Sunlight for every column touched so far, then every chunk rebuilt on the next frame.
    void Light() {
        const auto& chunks = map->GetChunks();
        for (int cz = chunks.GetMinZ(); cz < chunks.GetMaxZ(); ++cz)
            for (int cx = chunks.GetMinX(); cx < chunks.GetMaxX(); ++cx) columns.SetBuilt(cx, cz);
        for (int cz = chunks.GetMinZ(); cz < chunks.GetMaxZ(); ++cz)
            for (int cx = chunks.GetMinX(); cx < chunks.GetMaxX(); ++cx) {
                ChunkSunLightComputer::ComputeRays(*map, cx, cz);
                ChunkSunLightComputer::Scatter(*map, columns, cx, cz);
            }
        for (int cz = chunks.GetMinZ(); cz < chunks.GetMaxZ(); ++cz)
            for (int cy = chunks.GetMinY(); cy < chunks.GetMaxY(); ++cy)
                for (int cx = chunks.GetMinX(); cx < chunks.GetMaxX(); ++cx)
                    map->SetDirty(Vector3i(cx, cy, cz));
    }

    // Stops the clock at `hour` (fractions allowed), after the frame in which it starts.
    void SetHour(float hour) {
        app->Frame(1 / 60.0f, false);
        clock->GetSet_fTimeMultiplier() = 0.0f;
        clock->_fCurrentTimeOfDay = hour / 24.0f;
    }

    void Look(const glm::vec3& eye, const glm::vec3& target) {
        camera->transform().localPosition = eye;
        camera->transform().localRotation = engine::LookRotation(target - eye);
    }

    // Draws `frames` frames and returns the last as RGBA rows from the top. With
    // BLOCKISLE_LOOK_DIR set the picture is also saved there as `name`.png, to be looked at.
    std::vector<uint8_t> Shot(const char* name = nullptr, int frames = 2) {
        for (int i = 0; i < frames; ++i) app->Frame(1 / 60.0f, false);
        const char* dir = std::getenv("BLOCKISLE_LOOK_DIR");
        if (name && dir && *dir) {
            std::string error;
            app->SaveScreenshot(std::string(dir) + "/" + name + ".png", error);
        }
        return app->ReadPixels(width, height);
    }

    // The mean colour (0..255) of the pixels in [x0, x1) x [y0, y1), as fractions of the picture.
    glm::vec3 Mean(const std::vector<uint8_t>& px, float x0, float y0, float x1, float y1) const {
        glm::dvec3 sum(0.0);
        int n = 0;
        for (int y = int(y0 * height); y < int(y1 * height); ++y)
            for (int x = int(x0 * width); x < int(x1 * width); ++x, ++n) {
                const uint8_t* p = &px[(size_t(y) * width + x) * 4];
                sum += glm::dvec3(p[0], p[1], p[2]);
            }
        return n ? glm::vec3(sum / double(n)) : glm::vec3(0.0f);
    }

    engine::Engine engine;
    std::shared_ptr<BlockSetFile> blocks;
    std::unique_ptr<engine::WindowedApp> app;
    std::string skipReason;
    Map* map = nullptr;
    ToD_Base* clock = nullptr;
    engine::Camera* camera = nullptr;
    ColumnMap columns;
    int width = 0, height = 0;
};
