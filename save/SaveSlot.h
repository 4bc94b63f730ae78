#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "flow/WorldResume.h"
#include "save/SaveData.h"

namespace engine {
class Random;
}

// The kept world: one file beside the stored settings, owned by the program for its whole run and
// shared by the menu (Continue) and the world scene (which fills it). Writing goes through the
// common file writer, so a crash or a kill at any moment leaves the last complete save; on the
// desktop the text is made and written on a thread of its own, so the frame that asks only copies
// the state. A save that cannot be used is renamed aside, never deleted, with one log line and a
// notice for the menu; the next world then starts anew.
class SaveSlot : public WorldResume {
  public:
    static constexpr const char* kFileName = "world.json";
    // The save's file beside `settingsPath` (the stored settings' file); none without one.
    static std::string PathBeside(const std::string& settingsPath);

    explicit SaveSlot(std::string path);
    ~SaveSlot() override;
    SaveSlot(const SaveSlot&) = delete;
    SaveSlot& operator=(const SaveSlot&) = delete;

    // The block set's names in its order: a save naming a block that is not there cannot be used.
    void SetBlockNames(std::vector<std::string> names) { blockNames_ = std::move(names); }

    void Refresh() override;
    bool CanContinue() const override { return kept_.has_value(); }
    void RequestContinue() override { continueRequested_ = true; }
    std::string Notice() const override { return notice_; }

    // For a world scene being set up: the save to continue, once per request (reading the file
    // afresh), or none for a new world.
    std::optional<SaveData> TakeContinue();
    // The seed of a new world: the program's seed for its first world (so `--seed N` names a
    // world), a fresh draw for every later one.
    uint64_t NewWorldSeed(engine::Random& random);

    // Writes `data`. Without `wait` the text is made and written on the writer thread (a newer
    // request replaces one still waiting); with it, before returning.
    void Write(SaveData data, bool wait);
    // Waits until every requested write has finished.
    void Flush();

    const std::string& path() const { return path_; }
    // `path`, `changed_cells` and `last_write` (UTC) of the save on disk; the last two null
    // when there is none. A world being played is written first, so the report tells of the
    // world as the run leaves it.
    nlohmann::json Report();
    // Writes the world being played now, if any.
    void SaveNow() {
        if (saveNow) saveNow();
    }
    // The world scene's own save, written at once: before a report, and when the browser hides
    // the page. None outside a world scene.
    std::function<void()> saveNow;

  private:
    void WriteNow(const SaveData& data);
    void SetAside(const std::string& why);
    void WorkerLoop();

    std::string path_;
    std::vector<std::string> blockNames_;
    std::optional<SaveData> kept_;
    std::string notice_;
    bool continueRequested_ = false;
    bool firstWorld_ = true;
    // Set when a damaged save could not be moved aside: it is then never written over.
    bool blocked_ = false;

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<SaveData> pending_;
    bool busy_ = false, stop_ = false;
    std::optional<size_t> writtenCells_;
    std::thread worker_;
    std::mutex fileMutex_;
};
