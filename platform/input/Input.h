#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include "platform/core/Rect.h"
#include "platform/input/InputSource.h"
#include "platform/input/Key.h"

namespace engine {

// The touch-control input layer the game reads: named axes ("Horizontal", "Vertical",
// "Mouse X", "Mouse Y"), the button "Jump", pointer buttons 0 and 1, keys pressed this frame,
// cursor visibility and lock. Every source adds into the same frame.
class Input {
  public:
    enum class CursorLock { None, Locked, Confined };

    void AddSource(std::shared_ptr<InputSource> source);
    void ClearSources() { sources_.clear(); }
    // The first source of type T, or none; lets the GUI find the on-screen controls to draw.
    template <class T>
    std::shared_ptr<T> FindSource() const {
        for (const auto& s : sources_)
            if (auto t = std::dynamic_pointer_cast<T>(s)) return t;
        return nullptr;
    }
    // Lets every source paint what it shows on screen; game code draws the touch controls so.
    void DrawSourcesGUI() const {
        for (const auto& s : sources_) s->DrawGUI();
    }
    // What the sources show and take taps in on screen (the touch controls), GUI pixels.
    std::vector<Rect> SourceAreas() const {
        std::vector<Rect> out;
        for (const auto& s : sources_)
            for (const Rect& r : s->ScreenAreas()) out.push_back(r);
        return out;
    }
    // Hands the player's tuning to every source there is now.
    void Tune(const InputTuning& tuning) {
        for (const auto& s : sources_) s->Tune(tuning);
    }
    // Polls every source for frame `frame`; called by the engine at the start of a frame.
    void BeginFrame(long frame);

    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const { return GetAxis(name); }
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    bool GetKeyDown(Key key) const { return current_.keysPressed.count(key) > 0; }
    bool anyKeyDown() const { return !current_.keysPressed.empty(); }

    bool pointerValid() const { return current_.pointerValid; }
    float pointerX() const { return current_.pointerX; }
    float pointerY() const { return current_.pointerY; }

    // Screen areas (GUI pixels) of the game's own on-screen buttons. A touch landing in one
    // presses the GUI rather than a touch control, and a pointer press over one is meant for the
    // button, not for the world. Each owner replaces or clears only its own list.
    void SetGuiAreas(const void* owner, std::vector<Rect> areas);
    void ClearGuiAreas(const void* owner) { guiAreas_.erase(owner); }
    bool IsGuiAt(glm::vec2 pixel) const;
    // Whether a screen rectangle covers part of one of those areas (a screen drawn over the
    // game keeps its own buttons off them).
    bool OverlapsGui(const Rect& r) const;
    // Every owner's areas.
    std::vector<Rect> GuiAreas() const {
        std::vector<Rect> out;
        for (const auto& [owner, areas] : guiAreas_)
            out.insert(out.end(), areas.begin(), areas.end());
        return out;
    }
    // The pointer is on screen and over one of the GUI areas.
    bool PointerOverGui() const;
    // Turns "Mouse Y" upside down for every source (looking up by moving down).
    bool invertLookY = false;
    // The device is played by touch (a phone or tablet): hints name the on-screen controls
    // instead of keys and the mouse.
    bool touchScreen = false;

    bool cursorVisible = true;
    CursorLock cursorLock = CursorLock::None;

    const InputFrame& frame() const { return current_; }

    // Bounds of what a frame may carry: axis values (movement and look deltas alike) and pointer
    // coordinates in pixels. Non-finite values read as none.
    static constexpr float kMaxAxis = 1000.0f;
    static constexpr float kMaxPointer = 1.0e6f;
    static void Bound(InputFrame& frame);
    // While something of the engine covers the screen (a full-screen ad), the game sees no input:
    // Withhold hides this frame (and the previous one, so nothing reads as released) until
    // Restore gives it back to the cover's own controls.
    void Withhold();
    void Restore();

  private:
    std::vector<std::shared_ptr<InputSource>> sources_;
    InputFrame current_, previous_;
    std::map<const void*, std::vector<Rect>> guiAreas_;
    InputFrame heldCurrent_, heldPrevious_;
    bool withheld_ = false;
};

}  // namespace engine
