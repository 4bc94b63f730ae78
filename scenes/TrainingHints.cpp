#include "scenes/TrainingHints.h"

#include "content/TrainingPictures.h"
#include "flow/TrainingHintsDock.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

const glm::vec4 kBox{0.04f, 0.05f, 0.08f, TrainingHintsDock::kBoxAlpha};

// A UI object filling `parent`, hidden.
GameObject* Filling(engine::Scene& scene, const std::string& name, GameObject& parent) {
    GameObject* o = scene.Create(name, &parent.transform());
    o->AddComponent<RectTransform>()->Fill();
    o->SetActive(false);
    return o;
}

GameObject* Place(engine::Scene& scene, const char* name, GameObject& parent) {
    GameObject* o = scene.Create(name, &parent.transform());
    o->AddComponent<RectTransform>();
    return o;
}

}  // namespace

const std::array<std::string, TrainingHints::kCount>& TrainingHints::Texts(bool touchScreen) {
    // Short lines, kept as written where the box is wide enough and wrapped where not. A touch
    // screen's player is told about the on-screen controls, anyone else about keys and the mouse.
    static const std::array<std::string, kCount> touch = {
        "Welcome to the island!\nWalk with the stick on the left,\n"
        "look around by dragging on the right.",
        "Jump with the jump button.\nIn water, hold it to swim up.",
        "An axe lies ahead of you.\nWalk over it to pick it up.",
        "Tap the use button\nto swing the axe.",
        "Pigs give meat when you hunt them.\nOne is coming now.",
        "Hit the pig with the axe\nuntil it falls.",
        "Well done! Walk over the meat\nit left to pick it up.",
        "Hungry? Choose the meat in the panel,\nthen tap the use button to eat it.",
        "Choose the bare hand in the panel,\naim at a block and tap the use button\n"
        "to take it away.",
        "Now aim at the ground and tap\nthe place button to put a block down.",
        "Tap the bed button in the panel\nto put your bed down. In the game\n"
        "you can sleep in it to rest.",
        "A zombie! Choose the axe in the panel,\nturn to it and hit it until it falls.\n"
        "In the game, zombies come at night.",
        "Training complete.\nGood luck on the island!",
    };
    static const std::array<std::string, kCount> keys = {
        "Welcome to the island!\nWalk with W A S D,\nlook around with the mouse.",
        "Jump with Space.\nIn water, hold it to swim up.",
        "An axe lies ahead of you.\nWalk over it to pick it up.",
        "Click the left mouse button\nto swing the axe.",
        "Pigs give meat when you hunt them.\nOne is coming now.",
        "Hit the pig with the axe\nuntil it falls.",
        "Well done! Walk over the meat\nit left to pick it up.",
        "Hungry? Choose the meat in the panel (F),\nthen click the left mouse button to eat it.",
        "Choose the bare hand in the panel (1),\naim at a block and click the left\n"
        "mouse button to take it away.",
        "Now aim at the ground and click\nthe right mouse button\nto put a block down.",
        "Click the bed button in the panel (B)\nto put your bed down. In the game\n"
        "you can sleep in it to rest.",
        "A zombie! Choose the axe in the panel (2),\nturn to it and hit it until it falls.\n"
        "In the game, zombies come at night.",
        "Training complete.\nGood luck on the island!",
    };
    return touchScreen ? touch : keys;
}

TrainingHints TrainingHints::Create(engine::Scene& scene, bool touchScreen) {
    GameObject* canvas = scene.Create("TrainingHints");
    canvas->AddComponent<engine::Canvas>();
    GameObject* textPlace = Place(scene, "HintTextPlace", *canvas);
    GameObject* picturePlaces[2] = {Place(scene, "HintPicturePlace0", *canvas),
                                    Place(scene, "HintPicturePlace1", *canvas)};
    auto* dock = canvas->AddComponent<TrainingHintsDock>();
    dock->text = textPlace->GetComponent<RectTransform>()->handle<RectTransform>();
    for (int i = 0; i < 2; ++i)
        dock->pictures[i] =
            picturePlaces[i]->GetComponent<RectTransform>()->handle<RectTransform>();

    dock->hints.assign(Texts(touchScreen).begin(), Texts(touchScreen).end());
    TrainingHints hints;
    for (int k = 0; k < kCount; ++k) {
        GameObject* o = Filling(scene, "HintText" + std::to_string(k), *textPlace);
        o->AddComponent<engine::Image>()->color = kBox;
        auto* t = o->AddComponent<engine::Text>();
        t->text = Texts(touchScreen)[size_t(k)];
        t->fontSize = TrainingHintsDock::kFontSize;
        t->wrap = true;
        t->alignment = engine::TextAnchor::MiddleCenter;
        hints.texts[size_t(k)] = o->handle();
    }
    // Pictures 1, 3, 4, 5, 6, 8, 10 and 12 come first (or alone), 2, 7, 9, 11 and 13 beside them.
    constexpr bool kSecond[kCount] = {false, true, false, false, false, false, true,
                                      false, true, false, true,  false, true};
    for (int k = 0; k < kCount; ++k) {
        GameObject* box = Filling(scene, "HintPicture" + std::to_string(k + 1),
                                  *picturePlaces[kSecond[k] ? 1 : 0]);
        box->AddComponent<engine::Image>()->color = kBox;
        GameObject* art = scene.Create("Art", &box->transform());
        auto* rt = art->AddComponent<RectTransform>();
        rt->Fill();
        rt->sizeDelta = {-12.0f, -12.0f};  // a frame of the box around the picture
        art->AddComponent<engine::Image>()->sprite = TrainingPictures::Picture(k + 1);
        hints.pictures[size_t(k)] = box->handle();
    }
    return hints;
}
