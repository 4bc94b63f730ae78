// Every screen of the game at every screen size, UI scale and touch-control size: what it draws
// stays on screen, nothing a player taps overlaps anything else they tap, no text is covered or
// covers another piece, every tap target takes a fingertip and every label stays in its button.
#include <gtest/gtest.h>

#include <fstream>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "content/BlockSetFile.h"
#include "content/DataFolder.h"
#include "creatures/PigTrainSpawn.h"
#include "flow/GameOverCanvas.h"
#include "flow/MenuGL.h"
#include "options/Options.h"
#include "options/OptionsEffects.h"
#include "options/OptionsScreen.h"
#include "platform/core/Ads.h"
#include "platform/core/Screen.h"
#include "platform/gui/UiLayout.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/sdl/TouchControls.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/LocalAds.h"
#include "save/SaveSlot.h"
#include "scenes/AppScenes.h"
#include "scenes/GameScene.h"
#include "scenes/SurvivalSetup.h"
#include "scenes/TrainingHints.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"
#include "tests/support/FreshState.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Rect;
using engine::UiPiece;

// The least side of anything tapped, in the GUI's pixels (points where the density is known).
constexpr float kFingertip = 44.0f;
// The piece at the middle of the screen that the player aims with.
const std::string kCrossHair = "Cross-hair";
// Rounding of layouts computed in floats.
constexpr float kSlack = 0.5f;

bool IsText(const UiPiece& p) {
    return p.kind == UiPiece::Kind::Text;
}

bool Empty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

// How far two pieces reach into each other (negative: apart), discs as discs.
float Depth(const UiPiece& a, const UiPiece& b) {
    if (a.round && b.round) {
        const float ra = a.rect.width * 0.5f, rb = b.rect.width * 0.5f;
        return ra + rb - glm::length(a.rect.center() - b.rect.center());
    }
    if (a.round || b.round) {
        const UiPiece& disc = a.round ? a : b;
        const Rect& box = a.round ? b.rect : a.rect;
        const glm::vec2 c = disc.rect.center();
        const glm::vec2 nearest =
            glm::clamp(c, glm::vec2(box.x, box.y), glm::vec2(box.xMax(), box.yMax()));
        return disc.rect.width * 0.5f - glm::length(c - nearest);
    }
    return std::min(std::min(a.rect.xMax(), b.rect.xMax()) - std::max(a.rect.x, b.rect.x),
                    std::min(a.rect.yMax(), b.rect.yMax()) - std::max(a.rect.y, b.rect.y));
}

bool Inside(const Rect& inner, const UiPiece& outer) {
    const Rect& o = outer.rect;
    if (!outer.round)
        return inner.x >= o.x - kSlack && inner.y >= o.y - kSlack &&
               inner.xMax() <= o.xMax() + kSlack && inner.yMax() <= o.yMax() + kSlack;
    const float r = o.width * 0.5f + kSlack;
    for (const glm::vec2 corner :
         {glm::vec2(inner.x, inner.y), glm::vec2(inner.xMax(), inner.y),
          glm::vec2(inner.x, inner.yMax()), glm::vec2(inner.xMax(), inner.yMax())})
        if (glm::length(corner - o.center()) > r) return false;
    return true;
}

std::string Where(const UiPiece& p) {
    std::ostringstream s;
    s << '"' << p.name << "\" at " << p.rect.x << ',' << p.rect.y << ' ' << p.rect.width << 'x'
      << p.rect.height;
    return s.str();
}

struct Fault {
    std::string kind;  // the same fault at another size has the same kind
    std::string text;
};

// What is wrong with one frame's pieces on a screen of w x h.
std::vector<Fault> Faults(const std::vector<UiPiece>& pieces, float w, float h) {
    std::vector<Fault> faults;
    const auto add = [&](const std::string& what, const UiPiece& a, const UiPiece* b,
                         const std::string& text) {
        faults.push_back({what + " " + a.name + (b ? " / " + b->name : ""), text});
    };
    // A piece over the whole screen (a dimming or a card) starts a new layer: what lies under
    // it is not read, though it may still take taps.
    std::vector<int> layer(pieces.size(), 0);
    for (size_t i = 0, n = 0; i < pieces.size(); ++i) {
        const Rect& r = pieces[i].rect;
        if (!IsText(pieces[i]) && r.x <= 0 && r.y <= 0 && r.xMax() >= w && r.yMax() >= h) ++n;
        layer[i] = static_cast<int>(n);
    }
    // A text or a picture under a window of a higher layer (the block picker over the HUD) is
    // behind it.
    std::vector<bool> hidden(pieces.size(), false);
    for (size_t i = 0; i < pieces.size(); ++i)
        for (size_t j = i + 1; j < pieces.size() && !pieces[i].touch; ++j)
            if (pieces[j].kind == UiPiece::Kind::Panel && pieces[j].layer > pieces[i].layer &&
                Depth(pieces[i], pieces[j]) > kSlack)
                hidden[i] = true;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const UiPiece& a = pieces[i];
        if (Empty(a.rect)) continue;
        if (a.rect.x < -kSlack || a.rect.y < -kSlack || a.rect.xMax() > w + kSlack ||
            a.rect.yMax() > h + kSlack)
            add("off screen", a, nullptr, Where(a) + " leaves the screen");
        // A row scrolled half out of its list is tapped once scrolled in.
        if (a.touch && !a.clipped && std::min(a.rect.width, a.rect.height) < kFingertip - kSlack)
            add("small", a, nullptr, Where(a) + " is smaller than a fingertip");
        if (IsText(a) && a.owner >= 0 && !Inside(a.rect, pieces[static_cast<size_t>(a.owner)]))
            add("overflows", a, &pieces[static_cast<size_t>(a.owner)],
                Where(a) + " overflows " + Where(pieces[static_cast<size_t>(a.owner)]));
        for (size_t j = i + 1; j < pieces.size(); ++j) {
            const UiPiece& b = pieces[j];
            if (Empty(b.rect) || Depth(a, b) <= kSlack) continue;
            if (a.touch && b.touch) {
                add("same taps", a, &b, Where(a) + " and " + Where(b) + " take the same taps");
                continue;
            }
            // What the player aims with: nothing lies on it but a window that stops the game
            // or the block picker, which hides it.
            if ((a.name == kCrossHair || b.name == kCrossHair) && layer[i] == layer[j] &&
                !hidden[i] && !hidden[j]) {
                add("covers", a, &b, Where(a) + " and " + Where(b) + " overlap");
                continue;
            }
            if (!IsText(a) && !IsText(b)) {
                // A picture may lie on another picture, and a tap target on a backdrop drawn
                // before it that holds all of it (a panel behind its buttons, a window behind
                // its own) or under a picture wholly inside it (its icon, drawn after it).
                // Anything else that meets a tap target hides part of one of the two, or a tap
                // meant for the target lands on what the player sees as a picture.
                if (a.touch == b.touch || layer[i] != layer[j] || hidden[i] || hidden[j]) continue;
                if (b.touch && a.kind == UiPiece::Kind::Panel && Inside(b.rect, a)) continue;
                if (a.touch && Inside(b.rect, a)) continue;
                add("covers", a, &b, Where(a) + " and " + Where(b) + " overlap");
                continue;
            }
            if (hidden[i] || hidden[j]) continue;
            if (layer[i] != layer[j]) continue;  // one lies under a cover
            // A window of a higher layer (the block picker) hides what it is drawn over.
            if (b.kind == UiPiece::Kind::Panel && b.layer > a.layer) continue;
            // A text may lie on any background drawn before it, and wholly inside a button
            // drawn before it (its label); a text that meets another text, reaches into
            // another button or has something drawn over it is hard to read or to tap.
            if (IsText(b) && !IsText(a) && (!a.touch || Inside(b.rect, a))) continue;
            add("overlap", a, &b, Where(a) + " and " + Where(b) + " overlap");
        }
    }
    return faults;
}

struct Size {
    int w, h;
};

constexpr Size kSizes[] = {{1280, 720}, {1920, 1080}, {844, 390}, {390, 844},
                           {640, 360},  {320, 200},   {1024, 768}};
constexpr float kScales[] = {0.5f, 1.0f, 2.0f};

// The game as the program sets it up: every scene, the built-in ad cards, the player's options
// applied, and the touch controls showing as on a phone.
class Screens : public FreshStateTest {
  protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        engine_ = std::make_unique<engine::Engine>(TestEngineOptions(1));
        script_ = std::make_shared<engine::ScriptedInput>();
        engine_->input().AddSource(script_);
        auto touch = std::make_shared<engine::TouchControls>();
        touch->facade = &engine_->input();
        touch->SetVisible(true);
        engine_->input().AddSource(touch);
        engine_->SetAds(std::make_unique<engine::LocalAds>());
        std::string error;
        ASSERT_TRUE(RegisterAppScenes(*engine_, error)) << error;
    }
    void TearDown() override {
        engine_.reset();
        FreshStateTest::TearDown();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine_->Step(1.0f / 60.0f);
    }
    void Key(engine::Key key) {
        engine::ScriptedInput::Event e;
        e.frame = engine_->frameCount();
        e.kind = engine::ScriptedInput::Event::Kind::Key;
        e.key = key;
        script_->Add(e);
        Step();
    }
    // A press and release of the pointer at a pixel.
    void Tap(glm::vec2 at) {
        for (const bool down : {true, false}) {
            engine::ScriptedInput::Event e;
            e.frame = engine_->frameCount();
            e.kind = engine::ScriptedInput::Event::Kind::Pointer;
            e.down = down;
            e.x = at.x;
            e.y = at.y;
            script_->Add(e);
            Step();
        }
    }
    // Taps the middle of the piece drawn under a name in the last frame.
    void TapPiece(const std::string& name) {
        for (const UiPiece& p : engine::UiLayout::pieces())
            if (p.name == name && p.touch) return Tap(p.rect.center());
        ADD_FAILURE() << "no " << name << " to tap";
    }
    // Sits through any ad card as a player would: a video runs out, a card is tapped away.
    void WaitOutAds() {
        const auto* ads = static_cast<const engine::LocalAds*>(&engine_->ads());
        for (int i = 0; i < 2000 && ads->covering(); ++i) {
            if (ads->showing() == engine::LocalAds::Kind::Interstitial)
                Tap({10.0f, 10.0f});
            else
                Step();
        }
        ASSERT_FALSE(ads->covering());
    }
    // Loads a world scene and plays until its loading screen has gone.
    void LoadWorld(const std::string& scene) {
        engine_->LoadScene(scene);
        OptionsEffects::Install(*engine_);
        for (int i = 0; i < 3000 && !GameScene::LoadingEndFrame(engine_->scene()); ++i) Step();
        ASSERT_TRUE(GameScene::LoadingEndFrame(engine_->scene()));
        WaitOutAds();
    }

    // Walks every size, UI scale and touch size in the current state; returns the faults found,
    // each once with the first case that shows it.
    void Walk(const std::string& state) {
        Options& o = Options::Current();
        for (const Size s : kSizes)
            for (const float ui : kScales)
                for (const float touch : kScales) {
                    engine::Screen::SetSize(s.w, s.h);
                    o.Set(Options::kUiScale, ui);
                    o.Set(Options::kTouchSize, touch);
                    Step(2);
                    std::ostringstream at;
                    at << state << ' ' << s.w << 'x' << s.h << " ui " << ui << " touch " << touch;
                    const std::vector<UiPiece> pieces = engine::UiLayout::InPaintingOrder();
                    if (pieces.empty()) faults_.push_back(at.str() + ": nothing drawn");
                    for (const Fault& f :
                         Faults(pieces, static_cast<float>(s.w), static_cast<float>(s.h)))
                        if (seen_.insert(state + f.kind).second)
                            faults_.push_back(at.str() + ": " + f.text);
                }
        o.ResetToDefaults();
        engine::Screen::SetSize(1280, 720);
        Step(2);
    }

    // Playing, with the block picker, paused, in the options, at game over and under the video
    // that revives.
    void WalkWorldStates(const std::string& scene) {
        Walk(scene + " playing");
        Key(engine::Key::E);
        WaitOutAds();  // the picker's key may bring an ad
        Walk(scene + " picker");
        Key(engine::Key::E);
        Key(engine::Key::Escape);
        WaitOutAds();
        Walk(scene + " paused");
        TapPiece("Options");  // the pause screen's button
        ASSERT_TRUE(OptionsScreen::IsOpen());
        Walk(scene + " options");
        Key(engine::Key::Escape);
        WaitOutAds();  // a second Escape brings one
        ASSERT_FALSE(OptionsScreen::IsOpen());
        HPUSTGOLOD::HP_PLAYER = 0;
        Step();
        Walk(scene + " game over");
        engine_->scene().FindObjectOfType<GameOverCanvas>(true)->Watch_Video_Button();
        Step();
        Walk(scene + " ad card");
    }

    void ExpectNoFaults() {
        std::string all;
        for (const std::string& f : faults_) all += "\n  " + f;
        EXPECT_TRUE(faults_.empty()) << faults_.size() << " faults:" << all;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::shared_ptr<engine::ScriptedInput> script_;
    std::vector<std::string> faults_;
    std::set<std::string> seen_;
};

TEST_F(Screens, TheMenuAndItsOptionsFitEveryScreen) {
    engine_->LoadScene("Menu");
    OptionsEffects::Install(*engine_);
    Step();
    Walk("menu");
    OptionsScreen::Open(engine_->scene());
    Step();
    Walk("menu options");
    ExpectNoFaults();
}

// With a kept world the menu has Continue above Play, and Play asks before replacing it.
TEST_F(Screens, TheMenuWithAKeptWorldAndItsQuestionFitEveryScreen) {
    engine_->settings().SetInt(MenuGL::kFirstTimeKey, 1);
    std::ofstream(SaveSlot::PathBeside(engine_->settings().path()))
        << R"({"format": "blockisle-world", "version": 1, "seed": 5})";
    engine_->LoadScene("Menu");
    Step();
    MenuGL* menu = engine_->scene().FindObjectOfType<MenuGL>();
    ASSERT_TRUE(menu->OffersContinue());
    Walk("menu with Continue");
    menu->PlayPressed();
    ASSERT_TRUE(menu->asking());
    Walk("menu question");
    ExpectNoFaults();
}

TEST_F(Screens, TheGameFitsEveryScreenInEveryState) {
    LoadWorld("Game");
    WalkWorldStates("game");
    ExpectNoFaults();
}

// The panel at its widest: every weapon collected and the restore button that a world may add,
// also under the block picker.
TEST_F(Screens, TheFullPanelFitsEveryScreen) {
    std::string looked, error;
    const std::optional<std::string> path = DataFolder::Find("blocks.json", looked);
    ASSERT_TRUE(path) << looked;
    std::optional<BlockSetFile> loaded = BlockSetFile::Load(*path, error);
    ASSERT_TRUE(loaded) << error;
    auto blocks = std::make_shared<const BlockSetFile>(std::move(*loaded));
    engine_->RegisterScene("Full panel", [blocks](engine::Scene& scene) {
        SurvivalSetup::Options survival;
        survival.placePickups = false;
        survival.restoreButton = true;
        GameScene::SetupWorld(scene, *blocks, survival);
    });
    LoadWorld("Full panel");
    auto* panel = engine_->scene().FindObjectOfType<InvOpenClose>(true);
    ASSERT_NE(panel, nullptr);
    for (const char* weapon : {"Axe", "Pick", "Sword", "Lopata"}) panel->Close_Inv(weapon);
    Step();
    int buttons = 0;
    for (const UiPiece& p : engine::UiLayout::pieces())
        buttons += p.touch && (p.name.rfind("Slot", 0) == 0 || p.name == "MeatButton" ||
                               p.name == "BedButton" || p.name == "RestoreButton");
    ASSERT_EQ(buttons, 8);
    Walk("full panel playing");
    Key(engine::Key::E);
    WaitOutAds();
    Step();
    const auto& drawn = engine::UiLayout::pieces();
    ASSERT_TRUE(std::any_of(drawn.begin(), drawn.end(),
                            [](const UiPiece& p) { return p.name == "Close" && p.touch; }));
    Walk("full panel picker");
    ExpectNoFaults();
}

TEST_F(Screens, TheTrainingFitsEveryScreenWithItsHintShowing) {
    LoadWorld("Train");
    ASSERT_NE(engine_->scene().FindObjectOfType<PigTrainSpawn>(true), nullptr);
    WalkWorldStates("training");
    ExpectNoFaults();
}

// The check itself: each kind of fault it must see, on a small fixture of pieces.
TEST(ScreenLayoutCheck, SeesEachKindOfFault) {
    const auto piece = [](const char* name, UiPiece::Kind kind, Rect r, bool touch = false,
                          bool round = false, int owner = -1) {
        UiPiece p;
        p.name = name;
        p.kind = kind;
        p.rect = r;
        p.touch = touch;
        p.round = round;
        p.owner = owner;
        return p;
    };
    using K = UiPiece::Kind;
    const UiPiece button = piece("OK", K::Button, {10, 10, 100, 50}, true);
    const UiPiece label = piece("OK", K::Text, {40, 25, 20, 16}, false, false, 0);
    struct Case {
        const char* what;
        std::vector<UiPiece> pieces;
        size_t faults;
    };
    const Case cases[] = {
        {"a button and its label", {button, label}, 0},
        {"off the right edge", {piece("Far", K::Button, {150, 10, 60, 50}, true)}, 1},
        {"too small to tap", {piece("Dot", K::Button, {10, 10, 30, 50}, true)}, 1},
        {"two buttons over each other",
         {button, piece("No", K::Button, {80, 40, 60, 50}, true)},
         1},
        {"two discs whose boxes meet but not the discs",
         {piece("A", K::Control, {0, 0, 60, 60}, true, true),
          piece("B", K::Control, {52, 52, 60, 60}, true, true)},
         0},
        {"a label out of its button",
         {button, piece("OK", K::Text, {90, 25, 40, 16}, false, false, 0)},
         2},  // also over the button's edge
        {"a text under a later panel",
         {piece("Note", K::Text, {10, 80, 40, 16}), piece("Bar", K::Panel, {0, 70, 100, 20})},
         1},
        {"a text on a panel drawn before it",
         {piece("Bar", K::Panel, {0, 70, 100, 20}), piece("Note", K::Text, {10, 72, 40, 16})},
         0},
        {"a backdrop behind its button, the button's icon in it",
         {piece("Back", K::Panel, {0, 0, 120, 70}), button,
          piece("Icon", K::Image, {20, 20, 30, 30})},
         0},
        {"a bar reaching under a control drawn over it",
         {piece("Bar", K::Panel, {0, 70, 150, 20}),
          piece("Jump", K::Control, {120, 60, 44, 44}, true, true)},
         1},
        {"a bar over the cross-hair",
         {piece("Cross-hair", K::Image, {90, 65, 20, 20}),
          piece("Bar", K::Panel, {0, 70, 150, 20})},
         1},
        {"a picture over part of a button",
         {button, piece("Picture", K::Image, {90, 30, 60, 60})},
         1},
        {"a text under a full-screen dimming",
         {piece("Note", K::Text, {10, 80, 40, 16}), piece("Dim", K::Panel, {0, 0, 200, 150}),
          piece("Title", K::Text, {20, 85, 40, 16})},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Fault> found = Faults(c.pieces, 200, 150);
        std::string all;
        for (const Fault& f : found) all += "\n  " + f.text;
        EXPECT_EQ(found.size(), c.faults) << all;
    }
}

}  // namespace
