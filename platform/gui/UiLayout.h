#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/gui/GUIStyle.h"

namespace engine {

// One piece of interface drawn this frame, in screen pixels.
struct UiPiece {
    // A panel is a plain backdrop (a window, a fill); an image a picture.
    enum class Kind { Text, Button, Panel, Image, Control };
    std::string name;
    Rect rect;
    Kind kind = Kind::Panel;
    bool touch = false;    // takes taps or clicks
    bool round = false;    // a disc inscribed in `rect`
    int owner = -1;        // a text: the piece it labels, or -1
    bool clipped = false;  // partly scrolled out of its view; `rect` is what shows
    int layer = 0;         // drawn above every lower layer (see GUI::Layer)
};

// The rectangles every screen and HUD piece drew in the current GUI pass, so one check can see
// whether they fit together and scripted runs can report them. The GUI's drawing calls report by
// themselves; a screen only steps in to name a piece or to make several calls one piece.
class UiLayout {
  public:
    static void Clear();
    // Returns the new piece's index, or the index of the group it joined.
    static int Add(UiPiece piece);
    // In the order they were reported, and in the order they are painted (by layer, the labels'
    // owners renumbered to match).
    static const std::vector<UiPiece>& pieces();
    static std::vector<UiPiece> InPaintingOrder();
    // The layer given to pieces reported now.
    static void SetLayer(int layer);
    static int layer();
    // An opaque cover that takes all input goes over everything reported so far: none of it
    // shows or takes taps any more.
    static void Cover();
    // The box the glyphs of `text` take in `rect` at a size and alignment.
    static Rect TextExtent(const Rect& rect, std::string_view text, float fontSize,
                           TextAnchor alignment);

    // Everything reported while a Group lives makes the one piece it names, over all their
    // rectangles (a disc drawn as a rim and a face, a shadowed cross-hair).
    class Group {
      public:
        Group(std::string name, UiPiece::Kind kind, bool touch = false, bool round = false);
        ~Group();
        Group(const Group&) = delete;
        Group& operator=(const Group&) = delete;
        int index() const { return index_; }

      private:
        int index_;
        bool outer_;
    };
    // Texts reported while a Labels lives belong to piece `owner`.
    class Labels {
      public:
        explicit Labels(int owner);
        ~Labels();
        Labels(const Labels&) = delete;
        Labels& operator=(const Labels&) = delete;

      private:
        int saved_;
    };
};

}  // namespace engine
