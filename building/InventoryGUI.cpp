#include "building/InventoryGUI.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "building/Builder.h"
#include "building/GUIManager.h"
#include "platform/core/Screen.h"
#include "platform/gui/GUI.h"
#include "platform/gui/GUILayout.h"
#include "platform/gui/UiLayout.h"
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
    if (in.GetKeyDown(engine::Key::E) && GUIManager::IsPlaying(engine())) {
        show = !show;
        in.cursorVisible = show;
        in.cursorLock = show ? engine::Input::CursorLock::None : engine::Input::CursorLock::Locked;
    }
    if (GUIManager::IsPause(engine())) show = false;
    if (!show) coversPanel = false;
}

void InventoryGUI::Open() {
    if (show || !GUIManager::IsPlaying(engine())) return;
    show = true;
    engine().input().cursorVisible = true;
    engine().input().cursorLock = engine::Input::CursorLock::None;
}

void InventoryGUI::OnGUI() {
    if (!show) return;
    const engine::GUI::Layer above(engine::GUI::Layer::kScreens);  // over the HUD
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Half the screen, but on a small screen as much of it as keeps the cells a fingertip wide.
    const float margin = std::min(w, h) * 0.04f;
    const float rw = std::max(w * 0.5f, std::min(w - 2 * margin, kLeastWidth));
    const float rh = std::max(h * 0.6f, std::min(h - 2 * margin, kLeastHeight));
    engine::Rect r((w - rw) * 0.5f, (h - rh) * 0.5f, rw, rh);
    // Off what still takes taps around it: the panel's buttons below, the touch controls. Where
    // the panel would leave no room for a row of cells under the title and Close (a tiny
    // screen), the window covers the panel instead, which takes no taps meanwhile.
    const engine::Input& in = engine().input();
    const auto fitted = [&](bool overPanel) {
        std::vector<engine::Rect> clear = in.SourceAreas();
        if (!overPanel)
            for (const engine::Rect& a : in.GuiAreas()) clear.push_back(a);
        float top = r.y, bottom = r.yMax();
        for (const engine::Rect& a : clear) {
            if (a.x >= r.xMax() || a.xMax() <= r.x || a.y >= bottom || a.yMax() <= top) continue;
            if (a.center().y < h * 0.5f)
                top = std::max(top, a.yMax() + margin * 0.5f);
            else
                bottom = std::min(bottom, a.y - margin * 0.5f);
        }
        return bottom - top >= kFingertip * 2 ? engine::Rect(r.x, top, r.width, bottom - top) : r;
    };
    const engine::Rect beside = fitted(false);
    coversPanel = beside.height < kLeastRows;
    r = coversPanel ? fitted(true) : beside;
    engine::GUILayout::Window(
        0, r, [this](int id) { DoInventoryWindow(id); }, "Inventory");
}

void InventoryGUI::DoInventoryWindow(int) {
    const BlockSet* set = blockSet.get();
    Builder* b = builder.get();
    if (!set || !b) return;
    // Closes as the E key does, for players without one.
    engine::GUIStyle close = engine::GUI::currentSkin().button;
    close.alignment = engine::TextAnchor::MiddleCenter;
    const float closeWidth = std::max(close.CalcSize("Close").x + 24.0f, kFingertip * 2);
    if (engine::GUI::Button(engine::GUILayout::GetRect(closeWidth, kFingertip), "Close", close)) {
        show = false;
        engine().input().cursorVisible = false;
        engine().input().cursorLock = engine::Input::CursorLock::Locked;
    }
    b->selectedBlock = DrawInventory(*set, scrollPosition, b->selectedBlock);
}

const Block* InventoryGUI::DrawInventory(const BlockSet& blockSet, glm::vec2& scrollPosition,
                                         const Block* selected) {
    scrollPosition = engine::GUILayout::BeginScrollView(scrollPosition);
    // As many columns as stay a fingertip wide, up to the designed number.
    const int columns =
        std::clamp(static_cast<int>(engine::GUI::clip().width / (kFingertip + kCellInset + 4.0f)),
                   1, kColumns);
    for (int i = 0; i < blockSet.GetCount(); i += columns) {
        engine::GUILayout::BeginHorizontal();
        for (int j = 0; j < columns; ++j) {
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
    if (block == nullptr) return false;
    bool clicked;
    int piece;
    {
        // The cell is one button, however many calls draw it.
        const engine::UiLayout::Group button(block->GetName(), engine::UiPiece::Kind::Button, true);
        piece = button.index();
        engine::GUI::ReportPiece(engine::UiPiece::Kind::Button, block->GetName(), cell, true);
        if (selected) {
            // A bright frame and fill that cannot be missed.
            engine::GUIStyle mark;
            mark.background = {1.0f, 0.85f, 0.2f, 0.45f};
            mark.border = {1.0f, 0.85f, 0.2f, 1.0f};
            engine::GUI::Box(cell, {}, mark);
        }
        const engine::Rect preview(cell.x + kCellInset * 0.5f, cell.y + kCellInset * 0.5f,
                                   cell.width - kCellInset, cell.height - kCellInset);
        clicked = block->DrawPreview(preview);
    }
    const engine::UiLayout::Labels labels(piece);
    // The name along the cell's foot, small enough to fit its width.
    engine::GUIStyle name;
    name.alignment = engine::TextAnchor::LowerCenter;
    name.background = {0.0f, 0.0f, 0.0f, 0.55f};
    name.padding = 1;
    // On one line if it reads there, else broken at its middlemost space.
    std::string text = block->GetName();
    const float room = cell.width - 2 * name.padding;
    const auto fit = [&](const std::string& t) {
        return std::min(16.0f, room / std::max(engine::GUIStyle::MeasureText(t, 1.0f).x, 1.0f));
    };
    name.fontSize = fit(text);
    if (name.fontSize < 10.0f) {
        size_t best = std::string::npos;
        for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
            if (best == std::string::npos ||
                std::abs(static_cast<float>(i) - text.size() * 0.5f) <
                    std::abs(static_cast<float>(best) - text.size() * 0.5f))
                best = i;
        if (best != std::string::npos) {
            std::string broken = text;
            broken[best] = '\n';
            if (fit(broken) > name.fontSize) {
                text = broken;
                name.fontSize = fit(text);
            }
        }
    }
    const glm::vec2 size = name.CalcSize(text);
    engine::GUI::Label(
        engine::Rect(cell.x + (cell.width - size.x) * 0.5f, cell.yMax() - size.y, size.x, size.y),
        text, name);
    return clicked;
}
