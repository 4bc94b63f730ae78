#include "scenes/BuildingScene.h"

#include "building/BlockCursor.h"
#include "building/BlockSlotGUI.h"
#include "building/Builder.h"
#include "building/GUIManager.h"
#include "building/GameGUI.h"
#include "building/InventoryGUI.h"
#include "building/PauseGUI.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "survival/PlayerCOntr.h"

Builder* AddBuildingToScene(engine::Scene& scene, engine::GameObject& player,
                            engine::GameObject& camera) {
    engine::GameObject* hands = scene.FindWithTag("Hand");
    if (!hands) {
        hands = scene.Create("Hands", &camera.transform());
        hands->tag = "Hand";
    }
    if (!hands->GetComponent<PlayerCOntr>()) hands->AddComponent<PlayerCOntr>();

    auto* builder = player.AddComponent<Builder>();
    builder->cursorTemplate = BlockCursor::Template();
    ConnectHands(*builder);

    engine::GameObject* gui = scene.Create("GUI");
    gui->AddComponent<GUIManager>();
    gui->AddComponent<GameGUI>();
    gui->AddComponent<PauseGUI>()->SetEnabled(false);
    gui->AddComponent<InventoryGUI>();
    gui->AddComponent<BlockSlotGUI>();
    return builder;
}

void ConnectHands(Builder& builder) {
    builder.handsHold = [b = &builder, pc = engine::Handle<PlayerCOntr>()]() mutable {
        if (!pc)
            if (engine::GameObject* hand = b->gameObject().scene().FindWithTag("Hand"))
                if (auto* hands = hand->GetComponent<PlayerCOntr>())
                    pc = hands->handle<PlayerCOntr>();
        return pc && pc->name_weapon != "no";
    };
}
