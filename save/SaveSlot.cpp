#include "save/SaveSlot.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "platform/core/FileReader.h"
#include "platform/core/FileWriter.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace {

// Far more than any island a player builds (10,000 changed cells take about 140 KB).
constexpr size_t kMaxSaveBytes = 256u << 20;

std::string Stamp(std::time_t t, const char* format) {
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[40];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

}  // namespace

std::string SaveSlot::PathBeside(const std::string& settingsPath) {
    if (settingsPath.empty()) return {};  // no home folder: nothing is stored
    return (std::filesystem::path(settingsPath).parent_path() / kFileName).string();
}

SaveSlot::SaveSlot(std::string path) : path_(std::move(path)) {
    // No data folder: nothing is kept, nothing read.
    blocked_ = path_.empty();
    // What a run killed while writing left beside the save.
    if (!blocked_) engine::FileWriter::RemoveStaleTemporaries(path_);
}

SaveSlot::~SaveSlot() {
    Flush();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void SaveSlot::Refresh() {
    Flush();
    kept_.reset();
    if (path_.empty()) return;
    std::string text, why;
    // The reader makes room for its whole limit, so the limit follows the file's size (with room
    // for a newer save taking its place meanwhile) up to the most a save may be.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(path_, ec);
    const size_t limit = ec ? size_t{1} << 20
                            : static_cast<size_t>(std::min<uintmax_t>(
                                  kMaxSaveBytes, std::max<uintmax_t>(size * 2, 1u << 16)));
    const engine::FileReader::Result read = engine::FileReader::ReadStored(path_, limit, text, why);
    if (read == engine::FileReader::Result::Missing) return;
    if (read == engine::FileReader::Result::Refused) {
        // The reader's reason names the path already.
        const std::string prefix = path_ + ": ";
        if (why.rfind(prefix, 0) == 0) why = why.substr(prefix.size());
        SetAside(why);
        return;
    }
    SaveData::Fault fault = SaveData::Fault::None;
    std::optional<SaveData> data = SaveData::Parse(text, fault, why);
    if (data) {
        for (const SaveData::BlockRef& b : data->blocks) {
            const auto n = std::count(blockNames_.begin(), blockNames_.end(), b.name);
            if (n <= b.occurrence) {
                why = "names a block this game does not have (\"" + b.name + "\")";
                data.reset();
                break;
            }
        }
    }
    if (!data) {
        SetAside(why);
        return;
    }
    writtenCells_ = data->cells.size();
    kept_ = std::move(data);
}

void SaveSlot::SetAside(const std::string& why) {
    const std::filesystem::path p(path_);
    const std::string base = (p.parent_path() / p.stem()).string() + ".unusable-" +
                             Stamp(std::time(nullptr), "%Y%m%d-%H%M%S");
    std::string aside = base + p.extension().string();
    std::error_code ec;
    for (int i = 2; std::filesystem::exists(aside, ec) && i < 1000; ++i)
        aside = base + "-" + std::to_string(i) + p.extension().string();
    if (std::rename(path_.c_str(), aside.c_str()) != 0) {
        engine::Log::Write("save: " + path_ + " " + why + "; it cannot be moved aside (" +
                           std::strerror(errno) + "), so this run keeps it and saves nothing");
        notice_ = "The saved world could not be used; it is kept, and this game is not saved.";
        blocked_ = true;
        return;
    }
    engine::Log::Write("save: " + path_ + " " + why + "; kept as " + aside +
                       "; a new world starts");
    notice_ = "The saved world could not be used. It is kept as " +
              std::filesystem::path(aside).filename().string() + "; a new world starts.";
    writtenCells_.reset();
}

std::optional<SaveData> SaveSlot::TakeContinue() {
    if (!continueRequested_) return std::nullopt;
    continueRequested_ = false;
    Refresh();
    if (!kept_) {
        if (notice_.empty())
            engine::Log::Write("save: no saved world to continue; a new world starts");
        return std::nullopt;
    }
    firstWorld_ = false;
    return kept_;
}

uint64_t SaveSlot::NewWorldSeed(engine::Random& random) {
    if (firstWorld_) {
        firstWorld_ = false;
        return random.GetSeed();
    }
    const auto high = static_cast<uint64_t>(random.Range(0, 1 << 30));
    const auto low = static_cast<uint64_t>(random.Range(0, 1 << 30));
    return high << 30 | low;
}

void SaveSlot::Write(SaveData data, bool wait) {
    if (blocked_) return;
#ifdef __EMSCRIPTEN__
    // No threads in the browser build: the text is made here.
    wait = true;
#endif
    if (wait) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            pending_.reset();  // this one is newer
            idle_.wait(lock, [this] { return !busy_; });
        }
        WriteNow(data);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        pending_ = std::move(data);
        if (!worker_.joinable()) worker_ = std::thread([this] { WorkerLoop(); });
    }
    wake_.notify_one();
}

void SaveSlot::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return !busy_ && !pending_; });
}

void SaveSlot::WorkerLoop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || pending_.has_value(); });
        if (!pending_) return;  // stopping with nothing left
        SaveData data = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        lock.unlock();
        WriteNow(data);
        lock.lock();
        busy_ = false;
        idle_.notify_all();
    }
}

void SaveSlot::WriteNow(const SaveData& data) {
    if (path_.empty()) return;  // nowhere to store (said once at start)
    std::lock_guard<std::mutex> file(fileMutex_);
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    std::string error;
    if (!engine::FileWriter::Write(path_, data.ToText(), error)) {
        engine::Log::Write("save: cannot write the world: " + error);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex_);
    writtenCells_ = data.cells.size();
}

nlohmann::json SaveSlot::Report() {
    SaveNow();
    nlohmann::json r = {{"path", path_.empty() ? nlohmann::json(nullptr) : nlohmann::json(path_)},
                        {"changed_cells", nullptr},
                        {"last_write", nullptr}};
    if (path_.empty()) return r;
    struct stat st {};
    if (::stat(path_.c_str(), &st) != 0) return r;
    r["last_write"] = Stamp(st.st_mtime, "%Y-%m-%dT%H:%M:%SZ");
    std::lock_guard<std::mutex> lock(mutex_);
    if (writtenCells_) r["changed_cells"] = *writtenCells_;
    return r;
}
