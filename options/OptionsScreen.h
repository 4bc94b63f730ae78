#pragma once

#include <functional>
#include <string>
#include <vector>

#include "options/Options.h"
#include "platform/core/Rect.h"
#include "platform/scene/Component.h"

// The options screen, over the menu or the pause screen: one row per option with buttons to
// lower and raise it (switches toggle), "Reset to defaults" and "Back". Changes apply and are
// stored at once. Pointer and touch press the buttons and drag the list; the arrow keys, the
// controller's pad or sticks move the highlight and change the highlighted option, Jump (A or
// Space) or Return presses it, Escape (Start) closes the screen.
class OptionsScreen : public engine::Component {
  public:
    // Opens the screen in the scene (once); the screens under it skip drawing meanwhile.
    static OptionsScreen* Open(engine::Scene& scene);
    static bool IsOpen();
    void Close();
    // Escape belongs to the screen while it is open and in the frame it closed on it, whichever
    // component reads the key first; others that act on Escape leave it alone then.
    static bool TookEscape(long frame);
    // Forgets the open screen and the frame Escape closed it on, as a fresh process has.
    static void ResetState();

    // Runs after the screen closed on Escape: the pause screen resumes the game here, so one
    // press leaves both. "Back" only closes the screen.
    std::function<void()> afterEscape;

    // Where things are at a screen size, in GUI pixels; rows are in the list's own coordinates.
    struct Layout {
        engine::Rect panel, list, reset, back;
        float rowHeight, fontSize;
        float listHeight() const { return rowHeight * static_cast<float>(Options::kKeyCount); }
        float buttonSize() const;
        float valueWidth() const;
        engine::Rect Row(int i) const;
        engine::Rect Lower(int i) const;
        engine::Rect Raise(int i) const;  // the switch's button for a switch
    };
    static Layout LayoutFor(float width, float height, float uiScale,
                            const std::vector<engine::Rect>& keepClear = {});
    // The designed view distance, by what the player sees: the island around them.
    static constexpr const char* kNearViewText = "Near (island)";
    static std::string ValueText(Options::Key key, double value);

    // The highlighted entry: the rows, then "Reset to defaults", then "Back".
    int focus = 0;
    static constexpr int kResetFocus = Options::kKeyCount, kBackFocus = Options::kKeyCount + 1;

    void Update() override;
    void OnGUI() override;
    void OnDestroy() override;

  private:
    void Step(Options::Key key, int direction);
    void Activate(int entry);
    void KeepFocusInView(const Layout& layout);
    void DrawScrollCue(const Layout& layout) const;
    glm::vec2 scroll_{0.0f};
    bool followFocus_ = false;  // the highlight moved by key: scroll it into view
    // Stick and held-arrow repeat, in real seconds.
    int heldVertical_ = 0, heldHorizontal_ = 0;
    float repeatVertical_ = 0.0f, repeatHorizontal_ = 0.0f;
    bool jumpWasHeld_ = true;  // the press that opened the screen does not also press in it
};
