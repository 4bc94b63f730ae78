#include "flow/GameOverCanvas.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "building/GUIManager.h"
#include "flow/DeploymentSettings.h"
#include "flow/MenuGL.h"
#include "platform/core/Log.h"
#include "platform/gui/GUI.h"
#include "platform/input/ScriptedInput.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/LocalAds.h"
#include "scenes/GameOverScreen.h"
#include "scenes/MenuScene.h"
#include "survival/HPUSTGOLOD.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerCOntr.h"
#include "tests/support/FreshState.h"

namespace {

const glm::vec3 kStart{3, 20, 4}, kBed{-7, 18, 12}, kDeath{40, 19, -25};

class GameOver : public FreshStateTest {
  protected:
    void SetUp() override {
        FreshStateTest::SetUp();
        e.RegisterScene("Game", [this](engine::Scene& s) {
            player = s.Create("Player");
            player->tag = "Player";
            screen = GameOverScreen::Create(s);
        });
        e.RegisterScene("Other", [](engine::Scene&) {});
        e.RegisterScene("Menu", [](engine::Scene&) {});
        e.input().AddSource(script);
        e.LoadScene("Game");
        e.Step(dt);
        PlayerCOntr::startovie_koord = kStart;
        InvOpenClose::position_player_sleep = kBed;
    }
    // What the vitals component does at death: the screen shows and time stops.
    void Die() {
        HPUSTGOLOD::HP_PLAYER = -5.0f;
        HPUSTGOLOD::USTALOST_PLAYER = 12.0f;
        HPUSTGOLOD::GOLOD_PLAYER = 0.0f;
        player->transform().SetPosition(kDeath);
        e.SetTimeScale(0.0f);
        screen->SetActive(true);
        e.Step(dt);
    }
    GameOverCanvas& canvas() { return *screen->GetComponent<GameOverCanvas>(); }
    // A press on the button with this text in one frame and its release in the next.
    void Click(const std::string& text) {
        glm::vec2 at(-1);
        for (const auto& c : engine::GUI::drawList().commands())
            if (c.kind == engine::GUIDrawCommand::Kind::Text && c.text == text)
                at = c.rect.center();
        ASSERT_GE(at.x, 0) << text << " is not on the screen";
        for (const bool down : {true, false}) {
            engine::ScriptedInput::Event ev;
            ev.frame = e.frameCount();
            ev.kind = engine::ScriptedInput::Event::Kind::Pointer;
            ev.pointer = 0;
            ev.down = down;
            ev.x = at.x;
            ev.y = at.y;
            script->Add(ev);
            e.Step(dt);
        }
    }
    engine::RecordingAds& ads() { return static_cast<engine::RecordingAds&>(e.ads()); }

    static constexpr float dt = 1.0f / 60;
    engine::Engine e{engine::Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s"}};
    engine::GameObject* player = nullptr;
    engine::GameObject* screen = nullptr;
    std::shared_ptr<engine::ScriptedInput> script = std::make_shared<engine::ScriptedInput>();
};

TEST_F(GameOver, EitherVideoNoticeRevivesAtTheBedIfOneWasPlacedElseAtTheStart) {
    const struct {
        bool bed;
        engine::Ads::Notice notice;
        glm::vec3 expected;
    } cases[] = {{true, engine::Ads::Notice::Finished, kBed},
                 {false, engine::Ads::Notice::Finished, kStart},
                 {true, engine::Ads::Notice::Closed, kBed},
                 {false, engine::Ads::Notice::Closed, kStart}};
    for (const auto& c : cases) {
        PlayerCOntr::postavil_krovat = c.bed;
        Die();
        ASSERT_EQ(e.ads().receiver(), &canvas());
        canvas().Watch_Video_Button();
        EXPECT_EQ(ads().shownMasks().back(), 2);
        EXPECT_FALSE(screen->activeSelf());
        screen->SetActive(true);  // the vitals show it again while health is still 0

        e.ads().Post(c.notice);
        EXPECT_EQ(HPUSTGOLOD::HP_PLAYER, -5.0f);  // only at the start of a frame
        e.Step(dt);
        EXPECT_EQ(HPUSTGOLOD::HP_PLAYER, 100.0f);
        EXPECT_EQ(HPUSTGOLOD::USTALOST_PLAYER, 100.0f);
        EXPECT_EQ(HPUSTGOLOD::GOLOD_PLAYER, 100.0f);
        EXPECT_EQ(player->transform().position(), c.expected) << c.bed;
        EXPECT_EQ(e.time().timeScale, 1.0f);
        EXPECT_FALSE(screen->activeSelf()) << "the game-over screen stays over the live game";
    }
}

TEST_F(GameOver, TheScreenShowsItsTitleAndBothButtonsOnlyWhileActive) {
    EXPECT_FALSE(engine::GUI::drawList().HasText("Game over"));
    Die();
    for (const char* text : {"Game over", "Watch video to revive", "New world", "Menu", "Rate"})
        EXPECT_TRUE(engine::GUI::drawList().HasText(text)) << text;
}

TEST_F(GameOver, BothNoticesOfOneVideoReviveOnceAndAVideoWatchedAliveChangesNothing) {
    Die();
    canvas().Watch_Video_Button();
    e.ads().Post(engine::Ads::Notice::Finished);
    e.ads().Post(engine::Ads::Notice::Closed, true);
    e.Step(dt);
    EXPECT_EQ(player->transform().position(), kStart);

    // Alive, a timed ad's video ends: no refill, no move.
    HPUSTGOLOD::GOLOD_PLAYER = 40.0f;
    player->transform().SetPosition(kDeath);
    e.ads().Post(engine::Ads::Notice::Finished);
    e.Step(dt);
    EXPECT_EQ(HPUSTGOLOD::GOLOD_PLAYER, 40.0f);
    EXPECT_EQ(player->transform().position(), kDeath);
}

TEST_F(GameOver, WithoutAVideoTheGameStaysFrozenAndTheButtonWorksAgain) {
    Die();
    canvas().Watch_Video_Button();
    e.ads().Post(engine::Ads::Notice::FailedToLoad);
    e.Step(dt);
    EXPECT_EQ(HPUSTGOLOD::HP_PLAYER, -5.0f);
    EXPECT_EQ(e.time().timeScale, 0.0f);
    screen->SetActive(true);  // the vitals show it again while health is 0 or less
    e.Step(dt);
    canvas().Watch_Video_Button();
    EXPECT_EQ(ads().shownMasks(), (std::vector<int>{2, 2}));
}

// With ads off the video button is only a failed load: the other buttons must lead on, with the
// clock running and the pointer free, whatever the frozen game had.
TEST_F(GameOver, WithNoVideoNewWorldAndMenuLeadOutOfTheFrozenGame) {
    const struct {
        const char* button;
        const char* scene;
    } cases[] = {{"New world", "Game"}, {"Menu", "Menu"}};
    for (const auto& c : cases) {
        engine::LocalAds::Options off;
        off.enabled = false;
        e.SetAds(std::make_unique<engine::LocalAds>(off));
        e.LoadScene("Game");
        e.Step(dt);
        Die();
        e.input().cursorLock = engine::Input::CursorLock::Locked;
        Click("Watch video to revive");
        screen->SetActive(true);  // as the vitals do while health is 0
        e.Step(dt);
        EXPECT_EQ(e.time().timeScale, 0.0f);

        Click(c.button);
        e.Step(dt);
        EXPECT_EQ(e.scene().name(), c.scene) << c.button;
        EXPECT_EQ(e.time().timeScale, 1.0f) << c.button;
        EXPECT_EQ(e.input().cursorLock, engine::Input::CursorLock::None) << c.button;
        if (std::string(c.scene) == "Game") {
            EXPECT_FALSE(screen->activeSelf());  // a fresh scene
        }
    }
}

TEST_F(GameOver, ResumingRegistersAgainAndLeavingTheSceneUnregisters) {
    Die();
    struct Other : engine::SkippableVideoReceiver {
    } other;
    e.ads().SetSkippableVideoReceiver(&other);
    screen->SendMessage("OnResume");
    EXPECT_EQ(e.ads().receiver(), &canvas());

    e.LoadScene("Other");
    e.Step(dt);
    EXPECT_EQ(e.ads().receiver(), nullptr);
    e.ads().Post(engine::Ads::Notice::Finished);
    e.Step(dt);  // nothing left to call
}

// A mouse player must reach the screen's buttons without pressing Tab first: the game's captured
// pointer is freed while the screen shows, even when Escape would resume (and capture) under it,
// and captured again once a video brings the player back.
TEST_F(GameOver, TheScreenFreesThePointerAndARevivalCapturesItAgain) {
    e.RegisterScene("Play", [this](engine::Scene& s) {
        player = s.Create("Player");
        player->tag = "Player";
        s.Create("GUI")->AddComponent<GUIManager>();
        screen = GameOverScreen::Create(s);
    });
    e.LoadScene("Play");
    e.Step(dt);
    e.Step(dt);
    using Lock = engine::Input::CursorLock;
    ASSERT_EQ(e.input().cursorLock, Lock::Locked);  // playing: the mouse looks

    Die();
    EXPECT_TRUE(e.input().cursorVisible);
    EXPECT_EQ(e.input().cursorLock, Lock::None);
    engine::ScriptedInput::Event esc;
    esc.frame = e.frameCount();
    esc.kind = engine::ScriptedInput::Event::Kind::Key;
    esc.key = engine::Key::Escape;
    script->Add(esc);
    e.Step(dt);
    e.Step(dt);
    EXPECT_TRUE(e.input().cursorVisible) << "Escape captured the pointer under the screen";
    EXPECT_EQ(e.input().cursorLock, Lock::None);

    Click("Watch video to revive");
    e.ads().Post(engine::Ads::Notice::Finished);
    e.Step(dt);
    EXPECT_EQ(HPUSTGOLOD::HP_PLAYER, 100.0f);
    EXPECT_FALSE(e.input().cursorVisible);
    EXPECT_EQ(e.input().cursorLock, Lock::Locked);
}

TEST_F(GameOver, RateOpensTheStorePageAsTheMenuDoes) {
    Die();
    canvas().Rate_Button();
    RegisterMenuScene(e);
    e.LoadScene("Menu");
    e.Step(dt);
    e.scene().FindObjectOfType<MenuGL>()->Rate();
    const std::string page = std::string(DeploymentSettings::kDefaultStoreSite) +
                             "/store/apps/details?id=" + DeploymentSettings::kDefaultAppId +
                             "&hl=ru";
    EXPECT_EQ(e.web().opened, (std::vector<std::string>{page, page}));
}

TEST(StoreAddress, KeepsItsPathAndQueryWhateverTheSettingsHold) {
    const struct {
        const char* site;
        const char* id;
        const char* expected;
    } cases[] = {
        {"https://shop.test", "org.x.game",
         "https://shop.test/store/apps/details?id=org.x.game&hl=ru"},
        {"https://shop.test:8443/", "a", "https://shop.test:8443/store/apps/details?id=a&hl=ru"},
        // The id cannot add query parameters or a fragment.
        {"https://shop.test", "a&hl=en#x",
         "https://shop.test/store/apps/details?id=a%26hl%3Den%23x&hl=ru"},
        // Not a plain https site: the default site.
        {"http://shop.test", "a", "https://store.example.com/store/apps/details?id=a&hl=ru"},
        {"https://shop.test/evil?x=", "a",
         "https://store.example.com/store/apps/details?id=a&hl=ru"},
        {"javascript:alert(1)", "a", "https://store.example.com/store/apps/details?id=a&hl=ru"},
        // Addresses are hosts too.
        {"https://10.0.0.2:443", "a", "https://10.0.0.2:443/store/apps/details?id=a&hl=ru"},
        {"https://[::1]:8443", "a", "https://[::1]:8443/store/apps/details?id=a&hl=ru"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeploymentSettings::StoreAddress(c.site, c.id), c.expected) << c.site;

    // What is no host name and port falls back to the default, in one log line each.
    const std::string refused[] = {
        "https://:::",
        "https://..",
        "https://-x",
        "https://x-.test",
        "https://a..b",
        "https://shop.test:",
        "https://shop.test:0",
        "https://shop.test:99999999",
        "https://1.2.3.999",
        "https://[::g]",
        "https://shop.test\nforged log line",
        "https://" + std::string(100 * 1024, 'a'),
        "https://" + std::string(64, 'a') + ".test",
    };
    engine::Log::SetEcho(false);
    for (const std::string& site : refused) {
        engine::Log::Clear();
        EXPECT_EQ(DeploymentSettings::StoreAddress(site, "a"),
                  "https://store.example.com/store/apps/details?id=a&hl=ru")
            << site.substr(0, 80);
        ASSERT_EQ(engine::Log::Lines().size(), 1u) << site.substr(0, 80);
        const std::string& line = engine::Log::Lines()[0];
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        EXPECT_LT(line.size(), 200u) << line;
    }
    engine::Log::SetEcho(true);
}

}  // namespace
