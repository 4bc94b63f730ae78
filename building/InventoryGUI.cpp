#include "building/InventoryGUI.h"

#include <algorithm>

#include "building/Builder.h"
#include "building/GUIManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUILayout.h"
#include "platform/runtime/Engine.h"
#include "world/Block.h"
#include "world/BlockSet.h"
#include "world/Map.h"

void InventoryGUI::Start() {
    const engine::Scene& scene = gameObject().scene();
    if (const Map* map = scene.FindObjectOfType<Map>(true))
        if (BlockSet* set = map->GetBlockSet()) blockSet = set->handle<BlockSet>();
    if (Builder* b = scene.FindObjectOfType<Builder>(true)) builder = b->handle<Builder>();
}

void InventoryGUI::Update() {
    engine::Input& in = engine().input();
    if (in.GetKeyDown(engine::Key::E) && GUIManager::IsPlaying()) {
        show = !show;
        in.cursorVisible = show;
        in.cursorLock = show ? engine::Input::CursorLock::None : engine::Input::CursorLock::Locked;
    }
    if (GUIManager::IsPause()) show = false;
}

void InventoryGUI::Open() {
    if (show || !GUIManager::IsPlaying()) return;
    show = true;
    engine().input().cursorVisible = true;
    engine().input().cursorLock = engine::Input::CursorLock::None;
}

void InventoryGUI::OnGUI() {
    if (!show) return;
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    const engine::Rect r(w * 0.25f, h * 0.2f, w * 0.5f, h * 0.6f);
    engine::GUILayout::Window(
        0, r, [this](int id) { DoInventoryWindow(id); }, "Inventory");
}

void InventoryGUI::DoInventoryWindow(int) {
    const BlockSet* set = blockSet.get();
    Builder* b = builder.get();
    if (!set || !b) return;
    // Closes as the E key does, for players without one.
    if (engine::GUILayout::Button("Close")) {
        show = false;
        engine().input().cursorVisible = false;
        engine().input().cursorLock = engine::Input::CursorLock::Locked;
    }
    b->selectedBlock = DrawInventory(*set, scrollPosition, b->selectedBlock);
}

const Block* InventoryGUI::DrawInventory(const BlockSet& blockSet, glm::vec2& scrollPosition,
                                         const Block* selected) {
    scrollPosition = engine::GUILayout::BeginScrollView(scrollPosition);
    for (int i = 0; i < blockSet.GetCount(); i += kColumns) {
        engine::GUILayout::BeginHorizontal();
        for (int j = 0; j < kColumns; ++j) {
            // Past the end of the set the lookup gives none, which leaves the cell empty.
            const Block* block = blockSet.GetBlock(i + j);
            const bool marked = selected != nullptr && block == selected;
            if (DrawBlock(block, marked)) selected = block;
        }
        engine::GUILayout::EndHorizontal();
    }
    engine::GUILayout::EndScrollView();
    return selected;
}

bool InventoryGUI::DrawBlock(const Block* block, bool selected) {
    const engine::Rect cell = engine::GUILayout::GetAspectRect(1.0f);
    if (selected) {
        // A bright frame and fill that cannot be missed.
        engine::GUIStyle mark;
        mark.background = {1.0f, 0.85f, 0.2f, 0.45f};
        mark.border = {1.0f, 0.85f, 0.2f, 1.0f};
        engine::GUI::Box(cell, {}, mark);
    }
    const engine::Rect preview(cell.x + kCellInset * 0.5f, cell.y + kCellInset * 0.5f,
                               cell.width - kCellInset, cell.height - kCellInset);
    if (block == nullptr) return false;
    const bool clicked = block->DrawPreview(preview);
    // The name along the cell's foot, small enough to fit its width.
    engine::GUIStyle name;
    name.alignment = engine::TextAnchor::LowerCenter;
    name.background = {0.0f, 0.0f, 0.0f, 0.55f};
    name.padding = 1;
    const std::string& text = block->GetName();
    name.fontSize = std::clamp(
        cell.width / (0.62f * static_cast<float>(std::max<size_t>(text.size(), 1))), 8.0f, 16.0f);
    const glm::vec2 size = name.CalcSize(text);
    engine::GUI::Label(
        engine::Rect(cell.x + (cell.width - size.x) * 0.5f, cell.yMax() - size.y, size.x, size.y),
        text, name);
    return clicked;
}
