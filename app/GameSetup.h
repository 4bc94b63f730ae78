#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

// What the desktop program and the browser's set up alike: the player's options, the game's own
// ad cards, and the run report's view of what was drawn.
class GameSetup {
  public:
    // Loads the options stored beside `settingsPath` (options.json) and applies the command
    // line's "key=value" overrides for this run; false with `error` naming a bad one.
    static bool LoadOptions(const std::string& settingsPath, const std::vector<std::string>& sets,
                            std::string& error);
    // Our own ad cards, never a network (with `enabled` false not even those), and "ads" in the
    // report: how many were asked for and shown; "ad_covering": whether one covers the screen now.
    static void InstallAds(engine::Engine& engine, bool enabled);
    // "render" in the report: the screen's size, the 3D world's drawn size and the render scale
    // of the last drawn frame; null when no frame was drawn (a headless run).
    static void ReportRender(engine::Engine& engine);
};
