#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

// Watches a long run frame by frame: the player's position and view are finite and inside the
// world, the light values around the player and the vitals are in range, and whatever other
// checks are added hold. A player who died is revived, so the run goes on. Once per game minute it
// records the resident memory and the columns built, for the run report.
class SoakMonitor {
  public:
    // A check returns a description of what is wrong, or nothing when all is well.
    using Check = std::function<std::optional<std::string>(engine::Engine&)>;

    SoakMonitor();
    void AddCheck(std::string name, Check check);

    // Runs every check on the state after the engine's last frame; false, with `failure` set to
    // one line naming the frame and the check, on the first that fails.
    bool Inspect(engine::Engine& engine);
    // After the last frame: a soak ends only when its frames are done. `ended` says how the run
    // ended ("frames", "quit", "signal"); false, with `failure` naming the frame and the cause,
    // when it ended before `wanted` frames (or, with no frame limit, when the game quit).
    bool CheckEnd(long frames, std::optional<long> wanted, const std::string& ended);
    const std::string& failure() const { return failure_; }
    long framesChecked() const { return framesChecked_; }

    // {"frames_checked", "deaths", "minutes": [{"minute", "frame", "rss_mb", "columns_built",
    // "position"}...]}.
    nlohmann::json Report() const;
    // Resident memory of the process now, in MiB.
    static double CurrentRssMb();

  private:
    void ReviveIfDead(engine::Engine& engine);

    struct Named {
        std::string name;
        Check check;
    };
    std::vector<Named> checks_;
    std::string failure_;
    long framesChecked_ = 0;
    long deaths_ = 0;
    long minute_ = -1;
    nlohmann::json minutes_ = nlohmann::json::array();
};
