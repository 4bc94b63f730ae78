#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Engine.h"

using engine::Component;
using engine::Engine;
using engine::Routine;

namespace {

struct Host : Component {
    std::vector<int> marks;
    bool flag = false;

    Routine Child() {
        marks.push_back(10);
        co_await engine::NextFrame{};
        marks.push_back(11);
    }
    Routine Sequence() {
        marks.push_back(1);
        co_await engine::WaitForSeconds{0.5f};
        marks.push_back(2);
        co_await engine::WaitUntil{[this] { return flag; }};
        marks.push_back(3);
        co_await Child();
        marks.push_back(4);
    }
    Routine Wait(float s) {
        co_await engine::WaitForSeconds{s};
        marks.push_back(99);
    }
};

class Routines : public ::testing::Test {
  protected:
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/nonexistent/s.txt"}};
};

TEST_F(Routines, WaitsInOrder) {
    auto* h = engine.scene().Create("h")->AddComponent<Host>();
    h->StartRoutine(h->Sequence());
    EXPECT_EQ(h->marks, (std::vector<int>{1}));  // runs at once up to its first wait
    engine.Run(29, 1.0f / 60);                   // 0.483 s
    EXPECT_EQ(h->marks, (std::vector<int>{1}));
    engine.Run(2, 1.0f / 60);
    EXPECT_EQ(h->marks, (std::vector<int>{1, 2}));
    engine.Run(5);
    EXPECT_EQ(h->marks, (std::vector<int>{1, 2}));
    h->flag = true;
    h->gameObject().SetActive(false);  // an inactive object's routines wait
    engine.Run(5);
    EXPECT_EQ(h->marks, (std::vector<int>{1, 2}));
    h->gameObject().SetActive(true);
    engine.Step(1.0f / 60);
    EXPECT_EQ(h->marks, (std::vector<int>{1, 2, 3, 10}));
    engine.Step(1.0f / 60);
    EXPECT_EQ(h->marks, (std::vector<int>{1, 2, 3, 10, 11, 4}));
    EXPECT_EQ(engine.routines().Count(), 0u);
}

TEST_F(Routines, ScaledTimeSlowsAndStopsWaits) {
    auto* h = engine.scene().Create("h")->AddComponent<Host>();
    engine.SetTimeScale(0.0001f);
    h->StartRoutine(h->Wait(5));
    engine.Run(360, 1.0f / 60);  // 6 real seconds
    EXPECT_TRUE(h->marks.empty());
    engine.SetTimeScale(0);
    engine.Run(60);
    EXPECT_TRUE(h->marks.empty());
    engine.SetTimeScale(1);
    engine.Run(301);
    EXPECT_EQ(h->marks, (std::vector<int>{99}));
}

TEST_F(Routines, EndWithTheirObject) {
    auto* o = engine.scene().Create("h");
    auto* h = o->AddComponent<Host>();
    h->StartRoutine(h->Sequence());
    EXPECT_EQ(engine.routines().Count(), 1u);
    engine.scene().Destroy(o);
    engine.Step(1.0f / 60);
    EXPECT_EQ(engine.routines().Count(), 0u);
    engine.Run(60);  // nothing resumes into the freed component
}

TEST_F(Routines, StopAllFromInsideARoutineIsSafe) {
    struct SelfStop : Component {
        int runs = 0;
        Routine Loop() {
            for (;;) {
                ++runs;
                if (runs == 3) StopAllRoutines();
                co_await engine::NextFrame{};
            }
        }
    };
    auto* s = engine.scene().Create("s")->AddComponent<SelfStop>();
    s->StartRoutine(s->Loop());
    engine.Run(10);
    EXPECT_EQ(s->runs, 3);
}

}  // namespace
