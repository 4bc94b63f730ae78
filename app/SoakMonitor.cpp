#include "app/SoakMonitor.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "scenes/GameScene.h"
#include "scenes/SceneNames.h"
#include "survival/FallRescue.h"
#include "survival/HPUSTGOLOD.h"
#include "world/Map.h"
#include "world/WorldReach.h"

namespace {

bool Finite(const glm::vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

std::string Text(const glm::vec3& v) {
    char s[96];
    std::snprintf(s, sizeof s, "(%g, %g, %g)", v.x, v.y, v.z);
    return s;
}

std::optional<std::string> CheckPlayer(engine::Engine& engine) {
    const engine::GameObject* player = engine.scene().FindWithTag("Player");
    if (!player) return std::nullopt;
    const glm::vec3 p = player->transform().position();
    if (!Finite(p)) return "player position is not finite " + Text(p);
    // A fall is caught and undone within a frame or two below the floor.
    if (!WorldReach::CellOf(p) || p.y < FallRescue::kFloor - 100.0f)
        return "player position is outside the world " + Text(p);
    const glm::quat q = player->transform().rotation();
    if (!std::isfinite(q.x + q.y + q.z + q.w)) return "player rotation is not finite";
    for (const auto* child : player->transform().children()) {
        const glm::quat c = child->rotation();
        if (!std::isfinite(c.x + c.y + c.z + c.w)) return "camera rotation is not finite";
    }
    return std::nullopt;
}

std::optional<std::string> CheckLight(engine::Engine& engine) {
    const engine::GameObject* player = engine.scene().FindWithTag("Player");
    const Map* map = engine.scene().FindObjectOfType<Map>();
    if (!player || !map) return std::nullopt;
    const std::optional<Vector3i> cell = WorldReach::CellOf(player->transform().position());
    if (!cell) return std::nullopt;  // the position check names this
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            for (int dz = -2; dz <= 2; ++dz) {
                const Vector3i c = *cell + Vector3i(dx, dy, dz);
                const int sun = map->GetSunLightmap().GetLight(c);
                const int block = map->GetLightmap().GetLight(c);
                if (sun > 15 || block > 15)
                    return "light out of range at " + c.ToString() + ": sun " +
                           std::to_string(sun) + ", block " + std::to_string(block);
            }
    return std::nullopt;
}

// Fatigue and hunger may dip below 0 in the frame of a tick; the next frame raises them back.
// Below 0 two frames running, above 100, or not finite is a fault.
SoakMonitor::Check VitalsCheck() {
    return [below = 0](engine::Engine&) mutable -> std::optional<std::string> {
        const float v[] = {HPUSTGOLOD::HP_PLAYER, HPUSTGOLOD::USTALOST_PLAYER,
                           HPUSTGOLOD::GOLOD_PLAYER};
        for (float x : v)
            if (!std::isfinite(x)) return std::string("a vital is not finite");
        below = (v[1] < 0.0f || v[2] < 0.0f) ? below + 1 : 0;
        // Health only ever regenerates up to 100.
        if (v[0] > 100.0f || v[1] > 100.0f || v[2] > 100.0f || below > 1) {
            char s[96];
            std::snprintf(s, sizeof s, "vitals out of range: health %g, fatigue %g, hunger %g",
                          v[0], v[1], v[2]);
            return std::string(s);
        }
        return std::nullopt;
    };
}

// Once the world is reached the run stays in it (the training may hand over to the game): a
// soak that sits in the menu checks nothing and would pass without playing.
SoakMonitor::Check SceneCheck() {
    return [inWorld = false](engine::Engine& engine) mutable -> std::optional<std::string> {
        const std::string& name = engine.scene().name();
        const bool world = name == SceneNames::Game || name == SceneNames::Train;
        if (world) inWorld = true;
        if (inWorld && !world) return "the run left the world for \"" + name + "\"";
        return std::nullopt;
    };
}

}  // namespace

SoakMonitor::SoakMonitor() {
    AddCheck("scene", SceneCheck());
    AddCheck("player", CheckPlayer);
    AddCheck("light", CheckLight);
    AddCheck("vitals", VitalsCheck());
}

void SoakMonitor::ReviveIfDead(engine::Engine& engine) {
    // A random player neither eats nor sleeps for long, so it dies every few game minutes; the
    // game then stands frozen on the game-over screen. A soak is about what hours of play do, so
    // it brings the player back as the revival video would.
    if (HPUSTGOLOD::HP_PLAYER > 0.0f || engine.time().timeScale != 0.0f) return;
    HPUSTGOLOD::HP_PLAYER = HPUSTGOLOD::USTALOST_PLAYER = HPUSTGOLOD::GOLOD_PLAYER = 100.0f;
    engine.time().timeScale = 1.0f;
    if (engine::GameObject* over = engine.scene().Find("GameOver")) over->SetActive(false);
    ++deaths_;
    engine::Log::Write("soak: the player died at frame " + std::to_string(engine.frameCount()) +
                       "; revived");
}

void SoakMonitor::AddCheck(std::string name, Check check) {
    checks_.push_back({std::move(name), std::move(check)});
}

bool SoakMonitor::Inspect(engine::Engine& engine) {
    for (const Named& c : checks_)
        if (std::optional<std::string> wrong = c.check(engine)) {
            failure_ = "soak: frame " + std::to_string(engine.frameCount()) + ": " + c.name + ": " +
                       *wrong;
            return false;
        }
    ++framesChecked_;
    ReviveIfDead(engine);
    const long minute = static_cast<long>(engine.time().time / 60.0);
    if (minute != minute_) {
        minute_ = minute;
        const double rss = CurrentRssMb();
        const int columns = GameScene::ColumnsBuilt(engine.scene());
        nlohmann::json record = {{"minute", minute},
                                 {"frame", engine.frameCount()},
                                 {"rss_mb", std::round(rss * 10) / 10},
                                 {"columns_built", columns}};
        // Where the player got to: a travelling soak shows its way here.
        if (const engine::GameObject* player = engine.scene().FindWithTag("Player")) {
            const glm::vec3 p = player->transform().position();
            record["position"] = {std::round(p.x), std::round(p.y), std::round(p.z)};
        }
        minutes_.push_back(std::move(record));
        char line[128];
        std::snprintf(line, sizeof line, "soak: minute %ld, frame %ld, rss %.1f MB, %d columns",
                      minute, engine.frameCount(), rss, columns);
        engine::Log::Write(line);
    }
    return true;
}

bool SoakMonitor::CheckEnd(long frames, std::optional<long> wanted, const std::string& ended) {
    if (ended == "frames" || (!wanted && ended != "quit")) return true;
    const std::string why = ended == "quit" ? "the game quit" : "it was stopped by a signal";
    failure_ = "soak: frame " + std::to_string(frames) + ": end: the run ended before " +
               (wanted ? "frame " + std::to_string(*wanted) : std::string("its end")) + " (" + why +
               ")";
    return false;
}

nlohmann::json SoakMonitor::Report() const {
    return {{"frames_checked", framesChecked_}, {"deaths", deaths_}, {"minutes", minutes_}};
}

double SoakMonitor::CurrentRssMb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}
