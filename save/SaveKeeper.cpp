#include "save/SaveKeeper.h"

#include <unordered_map>

#include "character/MouseLook.h"
#include "generation/WorldGenerator.h"
#include "platform/gui/Image.h"
#include "platform/runtime/Engine.h"
#include "platform/scene/GameObject.h"
#include "save/SaveSlot.h"
#include "shared/SharedState.h"
#include "survival/GetWeaponPlayer.h"
#include "survival/InvOpenClose.h"
#include "survival/PlayerBed.h"
#include "survival/PlayerCOntr.h"
#include "timeofday/ToD_Base.h"
#include "weather/Weather_Controller.h"
#include "world/BlockSet.h"
#include "world/Map.h"
#include "world/WorldReach.h"

namespace {

float Signed(float degrees) {
    return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace

bool SaveKeeper::LoadingEnded() const {
    const WorldGenerator* g = generator_.get();
    return g && g->loadingEndFrame >= 0;
}

void SaveKeeper::Update() {
    const WorldGenerator* g = generator_.get();
    if (!g || g->loadingEndFrame < 0) return;
    // The panel, the vitals and the clock start in the frame after the loading ends and set their
    // own start values then; the kept ones go over them after that.
    if (engine().frameCount() <= g->loadingEndFrame + 1) return;
    if (resume && !restored_) {
        Restore(*resume);
        resume.reset();
    }
    restored_ = true;
    if (!firstWritten_) {
        firstWritten_ = true;
        Save(false);
    }
    const bool stopped = engine().time().timeScale < 0.5f;  // paused, asleep in a menu, or dead
    if (stopped && !stopped_) Save(false);
    stopped_ = stopped;
    sinceWrite_ += engine().time().deltaTime;
    if (sinceWrite_ >= kWriteEverySeconds) Save(false);
}

void SaveKeeper::Start() {
    if (WorldGenerator* g = engine().scene().FindObjectOfType<WorldGenerator>(true))
        generator_ = g->handle<WorldGenerator>();
    if (slot)
        slot->saveNow = [keeper = handle<SaveKeeper>()] {
            if (SaveKeeper* k = keeper.get(); k && k->restored_) k->Save(true);
        };
}

void SaveKeeper::OnDestroy() {
    if (slot) slot->saveNow = nullptr;
    // A continued world that has not got its state back yet would be saved as a new one.
    if (restored_) Save(true);
}

void SaveKeeper::Save(bool wait) {
    std::optional<SaveData> d = Capture();
    if (!d || !slot) return;
    sinceWrite_ = 0.0f;
    slot->Write(std::move(*d), wait);
}

std::optional<SaveData> SaveKeeper::Capture() const {
    engine::Scene& scene = engine().scene();
    const Map* map = scene.FindObjectOfType<Map>(true);
    const engine::GameObject* player = scene.FindWithTag("Player");
    if (!map || !player || !LoadingEnded()) return std::nullopt;
    SaveData d;
    d.seed = seed;

    // Each block once in the list, as its name and which block of that name it is.
    std::unordered_map<const Block*, int> listed;
    const BlockSet* set = map->GetBlockSet();
    auto refer = [&](const Block* b) -> int {
        if (!b) return 0;
        const auto [at, added] = listed.try_emplace(b, static_cast<int>(d.blocks.size()) + 1);
        if (added) {
            int occurrence = 0;
            if (set) {
                const std::vector<Block*> same = set->GetBlocks(b->GetName());
                for (size_t i = 0; i < same.size(); ++i)
                    if (same[i] == b) occurrence = static_cast<int>(i);
            }
            d.blocks.push_back({b->GetName(), occurrence});
        }
        return at->second;
    };
    const std::vector<WorldChanges::Change> changes = map->GetChanges().All();
    d.cells.reserve(changes.size());
    for (const WorldChanges::Change& c : changes)
        d.cells.push_back(
            {c.cell, refer(c.content.GetBlock()), static_cast<int>(c.content.GetDirection())});

    d.position = InvOpenClose::sleep_not ? glm::vec3(0.0f) : player->transform().position();
    const InvOpenClose* panel = scene.FindObjectOfType<InvOpenClose>(true);
    if (InvOpenClose::sleep_not && panel) d.position = panel->old_position_do_sna;
    d.heading = player->transform().eulerAngles().y;
    if (const engine::GameObject* camera = scene.FindWithTag("MainCamera"))
        d.pitch = Signed(camera->transform().localEulerAngles().x);
    d.start = PlayerCOntr::startovie_koord;
    d.health = SharedState::vitals.HP_PLAYER;
    d.fatigue = SharedState::vitals.USTALOST_PLAYER;
    d.hunger = SharedState::vitals.GOLOD_PLAYER;
    d.meat = InvOpenClose::meat_count;
    if (panel)
        for (int i = 1; i < panel->count_mas && i < InvOpenClose::kSlots; ++i)
            if (const engine::GameObject* slotObject = panel->images_mas[i].get())
                if (const auto* image = slotObject->GetComponent<engine::Image>())
                    d.found.push_back(image->sprite.name);
    if (const PlayerCOntr* hands = scene.FindObjectOfType<PlayerCOntr>(true))
        d.held = hands->name_weapon;
    if (const PlayerBed* bed = scene.FindObjectOfType<PlayerBed>(true)) {
        d.bed = bed->transform().position();
        d.bedTurn = bed->transform().eulerAngles().y;
    }
    if (const ToD_Base* clock = scene.FindObjectOfType<ToD_Base>(true)) {
        d.timeOfDay = clock->Get_fCurrentTimeOfDay();
        d.days = clock->Get_iAmountOfDaysPlayed();
    }
    if (const Weather_Controller* w = scene.FindObjectOfType<Weather_Controller>(true))
        if (WeatherKindFromName(WeatherKindName(w->en_CurrWeather)))
            d.weather = WeatherKindName(w->en_CurrWeather);
    return d;
}

void SaveKeeper::PrepareWorld(engine::Scene& scene, const SaveData& d) {
    if (Map* map = scene.FindObjectOfType<Map>(true)) {
        // The stored names back to this block set's blocks; the slot has checked they exist.
        std::vector<const Block*> blocks;
        const BlockSet* set = map->GetBlockSet();
        for (const SaveData::BlockRef& ref : d.blocks) {
            const std::vector<Block*> same = set ? set->GetBlocks(ref.name) : std::vector<Block*>();
            blocks.push_back(ref.occurrence < static_cast<int>(same.size()) ? same[ref.occurrence]
                                                                            : nullptr);
        }
        WorldChanges& changes = map->GetChanges();
        changes.Clear();
        for (const SaveData::Cell& c : d.cells) {
            const Block* b = c.block == 0 ? nullptr : blocks[c.block - 1];
            if (c.block != 0 && !b) continue;
            changes.Record(c.cell, BlockData(b, static_cast<BlockDirection>(c.direction)));
        }
    }
    if (WorldGenerator* g = scene.FindObjectOfType<WorldGenerator>(true)) {
        const std::optional<Vector3i> cell = WorldReach::CellOf(d.position);
        if (cell) g->originColumn = Vector3i(cell->x >> 4, 0, cell->z >> 4);
    }
    if (Weather_Controller* w = scene.FindObjectOfType<Weather_Controller>(true))
        w->en_CurrWeather = WeatherKindFromName(d.weather).value_or(WeatherType::RANDOM);
    if (engine::GameObject* player = scene.FindWithTag("Player"))
        player->transform().SetEulerAngles({0.0f, d.heading, 0.0f});
    if (engine::GameObject* camera = scene.FindWithTag("MainCamera"))
        camera->transform().SetLocalEulerAngles({d.pitch, 0.0f, 0.0f});
}

void SaveKeeper::Restore(const SaveData& d) {
    engine::Scene& scene = engine().scene();
    SharedState::vitals.HP_PLAYER = d.health;
    SharedState::vitals.USTALOST_PLAYER = d.fatigue;
    SharedState::vitals.GOLOD_PLAYER = d.hunger;
    InvOpenClose::meat_count = d.meat;
    PlayerCOntr::startovie_koord = d.start;
    InvOpenClose* panel = scene.FindObjectOfType<InvOpenClose>(true);
    if (panel) {
        for (const std::string& weapon : d.found) panel->Close_Inv(weapon);
        if (d.bed) panel->PlaceBed(*d.bed, d.bedTurn);
    }
    // The weapons already found do not lie on the ground again.
    for (GetWeaponPlayer* pickup : scene.FindObjectsOfType<GetWeaponPlayer>(true))
        for (const std::string& weapon : d.found)
            if (pickup->gameObject().tag == weapon) scene.Destroy(&pickup->gameObject());
    bool holdable = d.held == "no" || (d.held == "Meat" && d.meat > 0);
    for (const std::string& weapon : d.found) holdable = holdable || d.held == weapon;
    if (PlayerCOntr* hands = scene.FindObjectOfType<PlayerCOntr>(true); hands && holdable) {
        hands->name_weapon = d.held;
        hands->Active_Weapon();
    }
    if (ToD_Base* clock = scene.FindObjectOfType<ToD_Base>(true)) {
        clock->_fCurrentTimeOfDay = d.timeOfDay;
        clock->_iAmountOfDaysPlayed = d.days;
    }
}
