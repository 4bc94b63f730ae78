#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

// The player's options: how far the world is kept built around the camera, look sensitivity and
// direction, field of view, the 3D world's render scale, volumes, the touch controls' size and
// opacity, the UI scale, softened flashes, a frame-rate readout and the leaves' detail. Stored as
// one JSON object in options.json beside the stored settings. A missing file is the defaults; a
// damaged one reads as the defaults with one log line and stays as it is until the player changes
// an option. Values out of range are clamped, with one log line. Every default leaves the game as
// it plays without options.
//
// Overrides (the command line's --set) apply for this run only and are never written.
class Options {
  public:
    enum Key {
        kViewDistance,
        kFov,
        kRenderScale,
        kSensitivityTouch,
        kSensitivityMouse,
        kSensitivityController,
        kInvertLook,
        kVolumeMaster,
        kVolumeAmbient,
        kVolumeEffects,
        kTouchSize,
        kTouchOpacity,
        kUiScale,
        kReduceFlashes,
        kShowFps,
        kFastLeaves,
        kKeyCount
    };
    enum class Kind { Int, Float, Bool };
    struct Descriptor {
        const char* name;   // the file's and the command line's key
        const char* label;  // what the options screen calls it
        Kind kind;
        double min, max, defaultValue, step;
    };
    static const Descriptor& Describe(Key key);
    static std::optional<Key> Find(std::string_view name);

    // The file beside `settingsPath` (the stored settings' file); none without one.
    static std::string PathBeside(const std::string& settingsPath);

    // The process-wide options every part of the game reads.
    static Options& Current();

    Options() { ResetToDefaults(); }

    // Reads `path` (remembered for Save). False when the file was damaged or unreadable: then
    // every value is its default and the file is left alone until the next Set.
    bool Load(const std::string& path);
    // Writes the stored values atomically; false (with one log line) when that fails.
    bool Save() const;
    const std::string& path() const { return path_; }
    bool damaged() const { return damaged_; }

    double Get(Key key) const;
    // Changes a stored value (clamped, snapped to whole numbers for whole-number keys), drops an
    // override of it, and writes the file when a path is known.
    void Set(Key key, double value);
    // All stored values back to their defaults, written at once.
    void ResetToDefaults();
    void ResetAndSave();

    // Parses "value" for `key`: a number in range, or true/false/1/0 for switches.
    static std::optional<double> ParseValue(Key key, std::string_view text, std::string& error);
    // A "key=value" override for this run; false with `error` naming what is wrong.
    bool ApplyOverride(std::string_view assignment, std::string& error);
    // The keys, their ranges and defaults, for --help.
    static std::string HelpText();

    // Typed reads of the effective values.
    int viewDistance() const { return static_cast<int>(Get(kViewDistance)); }
    float fov() const { return static_cast<float>(Get(kFov)); }
    float renderScale() const { return static_cast<float>(Get(kRenderScale)); }
    float sensitivityTouch() const { return static_cast<float>(Get(kSensitivityTouch)); }
    float sensitivityMouse() const { return static_cast<float>(Get(kSensitivityMouse)); }
    float sensitivityController() const { return static_cast<float>(Get(kSensitivityController)); }
    bool invertLook() const { return Get(kInvertLook) != 0; }
    float volumeMaster() const { return static_cast<float>(Get(kVolumeMaster)); }
    float volumeAmbient() const { return static_cast<float>(Get(kVolumeAmbient)); }
    float volumeEffects() const { return static_cast<float>(Get(kVolumeEffects)); }
    float touchSize() const { return static_cast<float>(Get(kTouchSize)); }
    float touchOpacity() const { return static_cast<float>(Get(kTouchOpacity)); }
    float uiScale() const { return static_cast<float>(Get(kUiScale)); }
    bool reduceFlashes() const { return Get(kReduceFlashes) != 0; }
    bool showFps() const { return Get(kShowFps) != 0; }
    // Leaves drawn as a canopy's outer shell ("fast") instead of every leaf ("detailed").
    bool fastLeaves() const { return Get(kFastLeaves) != 0; }

    // For the flashes of blood and lightning: true when the player asked for them softened.
    static bool ReduceFlashes() { return Current().reduceFlashes(); }
    // For HUD pieces sized in pixels: the player's multiplier on them (1 as designed).
    static float UiScale() { return Current().uiScale(); }

  private:
    static double Clamp(Key key, double value);
    std::array<double, kKeyCount> stored_{};
    std::array<std::optional<double>, kKeyCount> override_{};
    std::string path_;
    bool damaged_ = false;
};
