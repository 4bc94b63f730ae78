#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"
#include "save/SaveData.h"

class SaveSlot;
class WorldGenerator;
namespace engine {
class Scene;
}

// Keeps a world scene's state in its save: a first write when the loading ends, one every game
// minute, one whenever the game stops (pause, game over), and a last one, waited for, when the
// scene goes (back to the menu, or the program ends). A continued world gets its player, items,
// bed and clock back one frame after its loading ends, once the components that set their own
// start values have started.
//
// Goes on the scene's first object, so that when the scene goes it still finds every other one.
class SaveKeeper : public engine::Component {
  public:
    static constexpr float kWriteEverySeconds = 60.0f;  // a game minute of scaled time

    std::shared_ptr<SaveSlot> slot;
    uint64_t seed = 0;
    // The save being continued; none for a new world.
    std::optional<SaveData> resume;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Before a continued world's first frame: its changes into the map, the loading disc around
    // the player, the weather, the player's heading and pitch.
    static void PrepareWorld(engine::Scene& scene, const SaveData& d);

    // The scene's state as it would be saved now; none before the loading has ended.
    std::optional<SaveData> Capture() const;
    // Writes now; without `wait` on the writer thread.
    void Save(bool wait);
    bool restored() const { return restored_; }

  private:
    bool LoadingEnded() const;
    void Restore(const SaveData& d);

    engine::Handle<WorldGenerator> generator_;
    bool restored_ = false;
    bool stopped_ = false;
    bool firstWritten_ = false;
    float sinceWrite_ = 0.0f;
};
