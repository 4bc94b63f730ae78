#include "platform/gui/GUI.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/gui/GUIEvent.h"
#include "platform/gui/GUILayout.h"
#include "platform/gui/GUIStyle.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"

using engine::Engine;
using engine::GUI;
using engine::GUILayout;
using engine::Rect;
using engine::ScriptedInput;

namespace {

// Runs `draw` as the OnGUI of one component.
class Drawer : public engine::Component {
  public:
    std::function<void()> draw;
    void OnGUI() override {
        if (draw) draw();
    }
};

struct GuiFixture {
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/tmp/blockisle-gui-test.settings"}};
    std::shared_ptr<ScriptedInput> script = std::make_shared<ScriptedInput>();
    Drawer* drawer = nullptr;
    GuiFixture() {
        engine.input().AddSource(script);
        drawer = engine.scene().Create("gui")->AddComponent<Drawer>();
    }
    void Pointer(long frame, bool down, float x, float y) {
        ScriptedInput::Event e;
        e.frame = frame;
        e.kind = ScriptedInput::Event::Kind::Pointer;
        e.pointer = 0;
        e.down = down;
        e.x = x;
        e.y = y;
        script->Add(e);
    }
};

TEST(GUI, ButtonClicksOnlyWhenPressedAndReleasedInside) {
    struct Case {
        glm::vec2 press, release;
        bool clicked;
    };
    const Case cases[] = {
        {{110, 110}, {120, 115}, true},   // tap inside
        {{50, 50}, {110, 110}, false},    // pressed outside, released inside
        {{110, 110}, {300, 300}, false},  // dragged off before release
    };
    for (const Case& c : cases) {
        GuiFixture f;
        int clicks = 0;
        f.drawer->draw = [&] { clicks += GUI::Button(Rect(100, 100, 50, 30), "OK"); };
        f.Pointer(1, true, c.press.x, c.press.y);
        f.Pointer(2, false, c.release.x, c.release.y);
        f.engine.Run(4);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.press.x << "," << c.press.y;
    }
    GuiFixture idle;
    int clicks = 0;
    idle.drawer->draw = [&] { clicks += GUI::Button(Rect(0, 0, 5000, 5000), "all"); };
    idle.engine.Run(3);
    EXPECT_EQ(clicks, 0);
}

TEST(GUI, WindowContentIsRelativeToTheWindowAndSeesLocalEvents) {
    GuiFixture f;
    std::vector<engine::GUIEvent> events;
    f.drawer->draw = [&] {
        GUI::Window(
            3, Rect(200, 100, 300, 200),
            [&](int id) {
                EXPECT_EQ(id, 3);
                GUI::Label(Rect(10, 20, 100, 20), "inside");
                events.push_back(engine::GUIEvent::current());
            },
            "Title");
    };
    f.Pointer(1, true, 215, 130);
    f.engine.Run(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, engine::GUIEvent::Type::MouseDown);
    EXPECT_EQ(events[1].mousePosition, glm::vec2(15, 30));
    bool found = false;
    for (const auto& c : GUI::drawList().commands())
        if (c.text == "inside") {
            found = true;
            EXPECT_GE(c.rect.x, 210.0f);
            EXPECT_GE(c.rect.y, 120.0f);
        }
    EXPECT_TRUE(found);
    EXPECT_TRUE(GUI::drawList().HasText("Title"));
}

// Rows of eight square cells in a scrolled layout window, as a block picker lays them out.
TEST(GUILayout, RowsOfAspectCellsShareTheWidthAndScrollHidesCellsFromThePointer) {
    GuiFixture f;
    std::vector<Rect> cells;
    std::vector<bool> hit;
    glm::vec2 scroll{0, 0};
    f.drawer->draw = [&] {
        cells.clear();
        hit.clear();
        GUILayout::Window(
            0, Rect(100, 100, 400, 300),
            [&](int) {
                scroll = GUILayout::BeginScrollView(scroll);
                for (int row = 0; row < 10; ++row) {
                    GUILayout::BeginHorizontal();
                    for (int j = 0; j < 8; ++j) {
                        Rect r = GUILayout::GetAspectRect(1);
                        cells.push_back(r);
                        const auto e = engine::GUIEvent::current();
                        hit.push_back(e.type == engine::GUIEvent::Type::MouseDown &&
                                      r.Contains(e.mousePosition));
                    }
                    GUILayout::EndHorizontal();
                }
                GUILayout::EndScrollView();
            },
            "Inventory");
    };
    f.engine.Run(3);
    ASSERT_EQ(cells.size(), 80u);
    // Eight cells fill the row: square, side by side, equal widths.
    const float w = cells[0].width;
    EXPECT_GT(w, 30.0f);
    EXPECT_FLOAT_EQ(cells[0].height, w);
    EXPECT_NEAR(cells[7].xMax() - cells[0].x, 400 - 2 * 6, 1.0f);
    EXPECT_GT(cells[8].y, cells[0].yMax() - 0.01f);
    // Ten rows are taller than the window: scrolling down by dragging the pointer works, and a
    // press on a cell that is scrolled out of view does not reach it.
    const float lastRowY = cells[72].y;
    EXPECT_GT(lastRowY, 300.0f);
    f.Pointer(3, true, 300, 350);
    for (int i = 1; i <= 5; ++i) {
        ScriptedInput::Event move;
        move.frame = 3 + i;
        move.kind = ScriptedInput::Event::Kind::Move;
        move.x = 300;
        move.y = 350 - 40.0f * i;
        f.script->Add(move);
    }
    f.Pointer(9, false, 300, 150);
    f.engine.Run(8);
    EXPECT_GT(scroll.y, 100.0f);
    // Press where the first row used to be: it is now above the view.
    f.Pointer(f.engine.frameCount(), true, cells[0].x + 100 + 6 + 2, 100 + 22);
    f.engine.Run(1);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(hit[i]) << i;
}

}  // namespace

TEST(GUIStyle, WrapTextBreaksLongLinesAtSpacesAndKeepsItsOwnBreaks) {
    // 13-pixel letters advance 7 pixels: 70 pixels hold ten letters.
    struct Case {
        const char* text;
        const char* wrapped;
    };
    const Case cases[] = {
        {"short one", "short one"},
        {"one two three four", "one two\nthree four"},
        {"kept\nbreaks stay here", "kept\nbreaks\nstay here"},
        {"awordtoolongforaline ok", "awordtoolongforaline\nok"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(engine::GUIStyle::WrapText(c.text, 13.0f, 70.0f), c.wrapped);
    }
}
