#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/Engine.h"

using engine::Component;
using engine::Engine;
using engine::GameObject;

namespace {

std::vector<std::string>* g_events = nullptr;

// Records every hook it receives as "<name>.<hook>".
class Recorder : public Component {
  public:
    explicit Recorder(std::string n) : name(std::move(n)) {}
    std::string name;
    void Note(const char* hook) {
        if (g_events) g_events->push_back(name + "." + hook);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnMessage(std::string_view m) override {
        g_events->push_back(name + "." + std::string(m));
    }
};

class EngineFrame : public ::testing::Test {
  protected:
    void SetUp() override { g_events = &events; }
    void TearDown() override { g_events = nullptr; }
    std::vector<std::string> events;
    Engine engine{Engine::Options{.seed = 1, .settingsPath = "/nonexistent/settings.txt"}};
};

TEST_F(EngineFrame, HooksRunInFrameOrder) {
    GameObject* o = engine.scene().Create("a");
    o->AddComponent<Recorder>("a");
    EXPECT_EQ(events, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    events.clear();
    engine.Step(0.02f);  // exactly one physics step
    EXPECT_EQ(events,
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

// Creates another object in its Update; that one must Start before it is updated.
class Spawner : public Component {
  public:
    bool spawned = false;
    void Update() override {
        if (spawned) return;
        spawned = true;
        gameObject().scene().Create("late")->AddComponent<Recorder>("late");
    }
};

TEST_F(EngineFrame, ObjectCreatedDuringFrameStartsBeforeItsFirstUpdate) {
    engine.scene().Create("spawner")->AddComponent<Spawner>();
    engine.Step(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    events.clear();
    engine.Step(1.0f / 60);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "late.Start");
    EXPECT_NE(std::find(events.begin(), events.end(), "late.Update"), events.end());
}

TEST_F(EngineFrame, DestructionTakesEffectAtEndOfFrame) {
    GameObject* parent = engine.scene().Create("p");
    GameObject* child = engine.scene().Create("c", &parent->transform());
    auto* rec = child->AddComponent<Recorder>("c");
    auto parentHandle = parent->handle();
    auto childHandle = child->handle();
    auto compHandle = rec->handle<Recorder>();
    engine.Step(1.0f / 60);
    events.clear();

    // Destroyed during Update: still there for the rest of the frame, gone after it.
    class Killer : public Component {
      public:
        GameObject* target;
        explicit Killer(GameObject* t) : target(t) {}
        void Update() override {
            gameObject().scene().Destroy(target);
            seenAfterDestroy = gameObject().scene().Find("p") != nullptr;
        }
        bool seenAfterDestroy = false;
    };
    auto* killer = engine.scene().Create("k")->AddComponent<Killer>(parent);
    engine.Step(1.0f / 60);  // Killer starts and runs Update in this frame
    EXPECT_TRUE(killer->seenAfterDestroy);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(compHandle);
    EXPECT_EQ(engine.scene().Find("p"), nullptr);
    // An enabled component is disabled before it is destroyed.
    const auto disabled = std::find(events.begin(), events.end(), "c.OnDisable");
    const auto destroyed = std::find(events.begin(), events.end(), "c.OnDestroy");
    ASSERT_NE(destroyed, events.end());
    EXPECT_LT(disabled, destroyed);

    // Destroyed before its first frame: it never starts.
    killer->target = nullptr;  // its target is gone
    GameObject* doomed = engine.scene().Create("d");
    doomed->AddComponent<Recorder>("d");
    engine.scene().Destroy(doomed);
    events.clear();
    engine.Step(1.0f / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"d.OnDisable", "d.OnDestroy"}));
}

TEST_F(EngineFrame, PhysicsStepsFollowAccumulatedScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = engine.scene().Create("c")->AddComponent<Counter>();
    // Uneven frames: 0.03 -> 1 step (0.01 left), 0.01 -> 1 (0), 0.05 -> 2 (0.01), 0.005 -> 0, 0.025
    // -> 2.
    const float frames[] = {0.03f, 0.01f, 0.05f, 0.005f, 0.025f};
    const int expected[] = {1, 1, 2, 0, 2};
    for (int i = 0; i < 5; ++i) {
        const int before = c->steps;
        engine.Step(frames[i]);
        EXPECT_EQ(c->steps - before, expected[i]) << "frame " << i;
    }
    // A long frame (a hitch, a debugger stop) counts as at most a third of a second.
    const int beforeHitch = c->steps;
    engine.Step(1.0f);
    EXPECT_EQ(c->steps - beforeHitch, 16);  // not 50
    EXPECT_FLOAT_EQ(engine.time().deltaTime, engine::Time::kMaximumDeltaTime);
    // Time scale 0 (death) stops physics; a pause crawls.
    engine.SetTimeScale(0);
    const int before = c->steps;
    engine.Run(100);
    EXPECT_EQ(c->steps, before);
    engine.SetTimeScale(0.0001f);
    engine.Run(600);  // 10 real seconds = 0.001 s of game time
    EXPECT_EQ(c->steps, before);
}

TEST_F(EngineFrame, MessagesReachEveryComponentOfOneObject) {
    GameObject* o = engine.scene().Create("o");
    o->AddComponent<Recorder>("x");
    o->AddComponent<Recorder>("y");
    engine.scene().Create("other")->AddComponent<Recorder>("z");
    struct Silent : Component {};
    o->AddComponent<Silent>();  // no handler: ignores it
    events.clear();
    o->SendMessage("OnPause");
    EXPECT_EQ(events, (std::vector<std::string>{"x.OnPause", "y.OnPause"}));
}

TEST_F(EngineFrame, SceneLoadKeepsSurvivorsAndDestroysTheRest) {
    engine.RegisterScene("One", [](engine::Scene& s) {
        s.Create("keeper")->AddComponent<Recorder>("keeper");
        s.Create("local")->AddComponent<Recorder>("local");
    });
    engine.RegisterScene("Two", [](engine::Scene& s) { s.Create("fresh"); });
    engine.LoadScene("One");
    EXPECT_EQ(engine.scene().name(), "One");
    engine.scene().DontDestroyOnLoad(engine.scene().Find("keeper"));
    engine.Step(1.0f / 60);
    events.clear();

    engine.LoadScene("Two");
    EXPECT_NE(engine.scene().Find("local"), nullptr);  // not before the end of the frame
    engine.Step(1.0f / 60);
    EXPECT_EQ(engine.scene().name(), "Two");
    EXPECT_NE(engine.scene().Find("keeper"), nullptr);
    EXPECT_NE(engine.scene().Find("fresh"), nullptr);
    EXPECT_EQ(engine.scene().Find("local"), nullptr);
    EXPECT_NE(std::find(events.begin(), events.end(), "local.OnDestroy"), events.end());
    EXPECT_EQ(std::find(events.begin(), events.end(), "keeper.OnDestroy"), events.end());
}

TEST_F(EngineFrame, ActivityAndEnabledDriveEnableHooksAndUpdates) {
    GameObject* parent = engine.scene().Create("p");
    parent->SetActive(false);
    GameObject* child = engine.scene().Create("c", &parent->transform());
    auto* rec = child->AddComponent<Recorder>("c");
    EXPECT_TRUE(events.empty());  // Awake waits for the object to become active
    engine.Step(1.0f / 60);
    EXPECT_TRUE(events.empty());
    parent->SetActive(true);
    EXPECT_EQ(events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    events.clear();
    rec->SetEnabled(false);
    EXPECT_EQ(events, (std::vector<std::string>{"c.OnDisable"}));
    events.clear();
    engine.Step(1.0f / 60);  // Start waits while disabled
    EXPECT_TRUE(events.empty());
}

TEST_F(EngineFrame, FindsByTagAndComponentType) {
    GameObject* a = engine.scene().Create("a");
    a->tag = "Player";
    GameObject* b = engine.scene().Create("b", &a->transform());
    auto* rb = b->AddComponent<Recorder>("b");
    EXPECT_EQ(engine.scene().FindWithTag("Player"), a);
    EXPECT_EQ(engine.scene().FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), rb);
    EXPECT_EQ(b->GetComponentInParent<Recorder>(), rb);
    EXPECT_EQ(engine.scene().FindObjectOfType<Recorder>(), rb);
    b->SetActive(false);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(a->GetComponentInChildren<Recorder>(true), rb);
}

TEST_F(EngineFrame, InstantiatePlacesTemplateBeforeItsComponentsWake) {
    glm::vec3 seen{-1};
    struct Probe : Component {
        glm::vec3* out;
        explicit Probe(glm::vec3* o) : out(o) {}
        void Awake() override { *out = transform().position(); }
    };
    engine::Prefab pig{"pig", [&](GameObject& o) { o.AddComponent<Probe>(&seen); }};
    GameObject* o = engine.scene().Instantiate(pig, {1, 2, 3});
    EXPECT_EQ(o->name, "pig");
    EXPECT_EQ(seen, glm::vec3(1, 2, 3));
}

}  // namespace
