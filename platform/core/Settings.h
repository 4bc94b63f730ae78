#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

// Stored integer settings: "key=value" lines in one small file, rewritten atomically
// (temporary file, then rename). A missing key reads as its default; a damaged or unreadable file
// reads as empty, is reported once in the log, and is replaced by the next write.
class Settings {
  public:
    // The file under $XDG_DATA_HOME/blockisle/ (or ~/.local/share/blockisle/).
    static std::string DefaultPath();

    explicit Settings(std::string path = DefaultPath());

    int GetInt(const std::string& key, int defaultValue = 0);
    bool HasKey(const std::string& key);
    void SetInt(const std::string& key, int value);  // written at once
    void DeleteKey(const std::string& key);
    const std::string& path() const { return path_; }

  private:
    void EnsureLoaded();
    bool Save();
    std::string path_;
    bool loaded_ = false;
    std::map<std::string, int> values_;
};

}  // namespace engine
