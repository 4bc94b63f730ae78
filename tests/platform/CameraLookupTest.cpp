#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime/Engine.h"
#include "platform/scene/Camera.h"
#include "tests/support/TestEngine.h"

using engine::Camera;
using engine::Component;
using engine::Engine;
using engine::GameObject;
using engine::Scene;

namespace {

// The answers of a walk over every object of the scene: what the lookups must keep giving.
Camera* WalkCurrent(const Scene& s) {
    Camera* best = nullptr;
    for (Camera* c : s.FindObjectsOfType<Camera>())
        if (c->enabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

Camera* WalkMain(const Scene& s) {
    for (Camera* c : s.FindObjectsOfType<Camera>())
        if (c->enabled() && c->gameObject().tag == "MainCamera") return c;
    return WalkCurrent(s);
}

std::vector<std::string>* g_disagreements = nullptr;

void Compare(const std::string& when) {
    if (!g_disagreements) return;
    const Scene& s = Engine::Current().scene();
    if (Camera::current(s) != WalkCurrent(s)) g_disagreements->push_back(when + ": current");
    if (Camera::main(s) != WalkMain(s)) g_disagreements->push_back(when + ": main");
}

// Asks from inside the hooks that run while objects are disabled and torn down, when some of
// the cameras beside it are already dead but not yet freed.
class Probe : public Component {
  public:
    void OnDisable() override { Compare(gameObject().name + " OnDisable"); }
    void OnDestroy() override { Compare(gameObject().name + " OnDestroy"); }
};

// Adds cameras while its object is destroyed: one to the dying object, one on a new object.
class LateCameras : public Component {
  public:
    void OnDestroy() override {
        gameObject().AddComponent<Camera>()->depth = 50;
        gameObject().scene().Create("late")->AddComponent<Camera>()->depth = 40;
        Compare("LateCameras OnDestroy");
    }
};

struct Step {
    const char* what;
    std::function<void()> run;
};

TEST(CameraLookup, AgreesWithAWalkOverEveryObjectThroughAScriptOfChanges) {
    std::vector<std::string> disagreements;
    g_disagreements = &disagreements;
    Engine engine(TestEngineOptions());
    engine.RegisterScene("Next", [](Scene& s) { s.Create("next")->AddComponent<Camera>(); });
    Scene& s = engine.scene();
    auto cameraOn = [](GameObject* o, float depth = 0.0f) {
        Camera* c = o->AddComponent<Camera>();
        c->depth = depth;
        o->AddComponent<Probe>();
        return c;
    };
    GameObject *early = nullptr, *a = nullptr, *b = nullptr, *parent = nullptr, *child = nullptr;
    Camera *a1 = nullptr, *b1 = nullptr, *b2 = nullptr;
    const std::vector<Step> script = {
        {"no camera at all", [&] { early = s.Create("early"); }},
        {"one camera", [&] { a1 = cameraOn(a = s.Create("a")); }},
        {"a later object's camera ties", [&] { b1 = cameraOn(b = s.Create("b")); }},
        {"an earlier object gains a tying camera", [&] { cameraOn(early); }},
        {"two deeper cameras on one object tie", [&] { b2 = cameraOn(b, 5), b1->depth = 5; }},
        {"the first of them disabled", [&] { b1->SetEnabled(false); }},
        {"their object deactivated", [&] { b->SetActive(false); }},
        {"the first enabled on an inactive object", [&] { b1->SetEnabled(true); }},
        {"a deep camera under an inactive parent",
         [&] {
             parent = s.Create("parent");
             parent->SetActive(false);
             cameraOn(child = s.Create("child", &parent->transform()), 9);
         }},
        {"the parent activated", [&] { parent->SetActive(true); }},
        {"moved under an inactive object", [&] { child->transform().SetParent(&b->transform()); }},
        {"tagged, on the lower object", [&] { a->tag = "MainCamera"; }},
        {"the tagged camera disabled", [&] { a1->SetEnabled(false); }},
        {"a second tagged object, later",
         [&] {
             b->SetActive(true);
             b->tag = "MainCamera";
         }},
        {"the tagged camera enabled again", [&] { a1->SetEnabled(true); }},
        {"the tag taken off", [&] { a->tag = "Player"; }},
        {"a depth changed by hand", [&] { a1->depth = 20; }},
        {"an object destroyed, the frame not over", [&] { s.Destroy(a); }},
        {"the frame over", [&] { engine.Step(0.02f); }},
        {"a camera component destroyed", [&] { s.Destroy(b2); }},
        {"that frame over", [&] { engine.Step(0.02f); }},
        {"cameras added while an object dies",
         [&] {
             GameObject* dying = s.Create("dying");
             cameraOn(dying, 30);
             dying->AddComponent<LateCameras>();
             s.Destroy(dying);
             engine.Step(0.02f);
         }},
        {"a kept camera and a scene load",
         [&] {
             GameObject* kept = s.Create("kept");
             cameraOn(kept, -1)->SetEnabled(false);
             s.DontDestroyOnLoad(kept);
             engine.LoadScene("Next");
             engine.Step(0.02f);
         }},
        {"the kept camera enabled, tying the new scene's",
         [&] {
             Camera* kept = s.Find("kept")->GetComponent<Camera>();
             kept->SetEnabled(true);
             kept->depth = 0;
         }},
        {"the new scene's camera tagged", [&] { s.Find("next")->tag = "MainCamera"; }},
        {"everything destroyed", [&] { s.DestroyAll(); }},
    };
    std::set<Camera*> answers;
    for (const Step& step : script) {
        step.run();
        Compare(step.what);
        answers.insert(WalkCurrent(s));
        answers.insert(WalkMain(s));
    }
    g_disagreements = nullptr;
    EXPECT_EQ(disagreements, std::vector<std::string>{});
    // The script itself must move the answer around, or the comparison shows nothing.
    EXPECT_GE(answers.size(), 7u);
}

}  // namespace
