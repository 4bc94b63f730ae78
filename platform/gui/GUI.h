#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Rect.h"
#include "platform/gui/GUIDrawList.h"
#include "platform/gui/GUIFrame.h"
#include "platform/gui/GUISkin.h"
#include "platform/gui/UiLayout.h"

namespace engine {

class Texture;

// The immediate-mode GUI called from OnGUI: rectangles in screen pixels (origin top left) relative
// to the current window, group or scroll view. Calls only record what to draw and answer from the
// engine's input, so they behave the same with or without a window: a button reports a click only
// when the pointer was pressed and released inside it.
class GUI {
  public:
    // Tints: `color` everything, `backgroundColor` fills, `contentColor` texts and images.
    static inline glm::vec4 color{1.0f};
    static inline glm::vec4 backgroundColor{1.0f};
    static inline glm::vec4 contentColor{1.0f};
    // None: the default skin.
    static inline const GUISkin* skin = nullptr;
    static const GUISkin& currentSkin() { return skin ? *skin : GUISkin::Default(); }
    // Forgets the frame in progress: its areas, scroll views and press, as a fresh process has.
    static void ResetState();
    // Makes `frame` the input and frame counter the GUI answers from and returns the one before
    // (an engine attaches its own while it lives and puts the previous back, as engines nest).
    static GUIFrame Attach(GUIFrame frame);
    static const GUIFrame& attached();

    static void Label(const Rect& r, std::string_view text);
    static void Label(const Rect& r, std::string_view text, const GUIStyle& style);
    static void Box(const Rect& r, std::string_view text = {});
    static void Box(const Rect& r, std::string_view text, const GUIStyle& style);
    static bool Button(const Rect& r, std::string_view text);
    static bool Button(const Rect& r, std::string_view text, const GUIStyle& style);
    static void DrawTexture(const Rect& r, std::shared_ptr<const Texture> texture);
    // `uv` is the sub-rectangle of the texture in normalised coordinates, origin bottom left.
    static void DrawTextureWithTexCoords(const Rect& r, std::shared_ptr<const Texture> texture,
                                         const Rect& uv);

    using WindowFunction = std::function<void(int id)>;
    // Draws a window frame with its title and calls `content` with coordinates relative to the
    // window's top-left corner. Returns the window's rectangle.
    static Rect Window(int id, const Rect& r, const WindowFunction& content,
                       std::string_view title);
    // Content drawn until EndScrollView is offset by -scroll and clipped to `position`; dragging
    // the pointer inside scrolls. Returns the new scroll offset, kept within `viewRect`.
    static glm::vec2 BeginScrollView(const Rect& position, glm::vec2 scroll, const Rect& viewRect);
    static void EndScrollView();
    static void BeginGroup(const Rect& r);
    static void EndGroup();

    // What the latest GUI pass drew (the current frame's so far, once it has drawn anything).
    static GUIDrawList& drawList();
    // The engine frame `drawList()` belongs to.
    static long drawListFrame();
    // Screen offset of the current coordinates and the visible screen rectangle.
    static glm::vec2 origin();
    static Rect clip();
    // New coordinates offset from the current ones; `localClip` is in the new coordinates.
    static void PushArea(const glm::vec2& originOffset, const Rect& localClip);
    static void PopArea();
    static Rect ToScreen(const Rect& local) { return local.Translated(origin()); }

    // Where the pointer is and whether it was pressed inside / released inside a local rectangle.
    static bool PressedInside(const Rect& local);
    static bool ClickedInside(const Rect& local);
    static bool PointerInside(const Rect& local);

    // Reports a piece at a local rectangle that was drawn by other means or only takes taps.
    static void ReportPiece(UiPiece::Kind kind, std::string_view name, const Rect& local,
                            bool touch = false);

    // While one lives, what is drawn goes to `layer`: painted over everything of the lower
    // layers, whatever order the components draw in. The scene's own GUI is layer 0.
    class Layer {
      public:
        static constexpr int kScreens = 1;   // pause, options, game over, the block picker
        static constexpr int kControls = 2;  // the touch controls, usable over those screens
        static constexpr int kCards = 3;     // an ad card over everything
        explicit Layer(int layer);
        ~Layer();
        Layer(const Layer&) = delete;
        Layer& operator=(const Layer&) = delete;

      private:
        int saved_;
    };

    // Starts a new frame's recording; runs by itself on the first call of a frame.
    static void BeginFrame();

  private:
    static void EnsureFrame();
    static void AddText(const Rect& screen, std::string_view text, const GUIStyle& style);
    // A box reported as a piece of `kind`, its text as the piece's label; returns the piece.
    static int BoxPiece(const Rect& r, std::string_view text, const GUIStyle& style,
                        UiPiece::Kind kind);
};

}  // namespace engine
