#pragma once

#include <glm/glm.hpp>

#include "platform/core/Handle.h"
#include "platform/scene/Component.h"

class Block;
class BlockSet;
class Builder;

// The block picker: E opens and closes a scrollable window that lists every block type of the
// map's block set in rows of eight; clicking a preview selects the type the builder places. The
// picker is closed whenever the game is paused and cannot be opened then.
class InventoryGUI : public engine::Component {
  public:
    static constexpr int kColumns = 8;
    // Least size of the window on a small screen, and of anything tapped in it.
    static constexpr float kLeastWidth = 400.0f, kLeastHeight = 300.0f;
    static constexpr float kFingertip = 44.0f;
    // How much smaller than its cell a preview is drawn, in pixels across.
    static constexpr float kCellInset = 5.0f;
    // The window's least height beside the survival panel: the title, Close and a row of cells.
    static constexpr float kLeastRows = 140.0f;

    void Start() override;
    void Update() override;
    void OnGUI() override;
    // Shows the picker with the pointer free to choose (what E does when it is closed).
    void Open();

    // The window's content: the grid, whose click selects the builder's block.
    void DoInventoryWindow(int windowID);
    // Draws the scrollable grid, keeps the scroll offset and returns the selected block type.
    static const Block* DrawInventory(const BlockSet& blockSet, glm::vec2& scrollPosition,
                                      const Block* selected);
    // Draws one grid cell (framed when selected, empty without a block); true when its preview was
    // pressed.
    static bool DrawBlock(const Block* block, bool selected);

    engine::Handle<BlockSet> blockSet;
    engine::Handle<Builder> builder;
    bool show = false;
    // True while the open window lies over the survival panel, whose buttons then take no taps.
    bool coversPanel = false;
    glm::vec2 scrollPosition{0.0f};
};
