#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "flow/MenuGL.h"
#include "platform/core/Log.h"
#include "platform/runtime/Engine.h"
#include "save/SaveData.h"
#include "save/SaveSlot.h"
#include "scenes/AppScenes.h"
#include "tests/save/SaveFixture.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kBlocks = {"Water", "Grass", "Dirt", "Stone"};

SaveData Sample(int cells) {
    SaveData d;
    d.seed = 42;
    d.blocks = {{"Stone", 0}, {"Dirt", 0}};
    for (int i = 0; i < cells; ++i)
        d.cells.push_back({Vector3i(i % 97, 40 + i % 30, i / 97), i % 3, i % 4});
    d.position = {1.5f, 70.5f, -3.25f};
    d.found = {"Pick"};
    d.held = "Pick";
    d.bed = glm::vec3(2.0f, 69.5f, 4.0f);
    d.weather = "rain";
    return d;
}

class SaveFile : public SaveFolderTest {
  protected:
    // The files set aside, with their content.
    std::vector<std::string> Aside() const {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(dir))
            if (entry.path().filename().string().find("world.unusable-") == 0)
                found.push_back(Read(entry.path()));
        return found;
    }
    static int LogLines(const std::string& part) {
        int n = 0;
        for (const std::string& line : engine::Log::Lines())
            n += line.find(part) != std::string::npos;
        return n;
    }
};

// A save that cannot be used is moved aside with its bytes as they were, said once in the log
// and on the menu, and the next world is a new one; nothing is deleted.
TEST_F(SaveFile, AnUnusableSaveIsSetAsideAndANewWorldStarts) {
    const std::string good = Sample(20).ToText();
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"cut short", good.substr(0, good.size() / 2), "cut short"},
        {"empty", "", "cut short"},
        {"not JSON", "\x01\x02garbage", "cut short"},
        {"another format", R"({"format": "x", "version": 1, "seed": 1})", "not a saved world"},
        {"no seed", R"({"format": "blockisle-world", "version": 1})", "no world seed"},
        {"cells not in fives",
         R"({"format": "blockisle-world", "version": 1, "seed": 1, "cells": [1, 2, 3]})",
         "list of x, y, z"},
        {"a block number past the list",
         R"({"format": "blockisle-world", "version": 1, "seed": 1, "cells": [1, 60, 1, 1, 0]})",
         "out of range"},
        {"below the world",
         R"({"format": "blockisle-world", "version": 1, "seed": 1, "cells": [1, -1, 1, 0, 0]})",
         "out of range"},
        {"an unknown block",
         R"({"format": "blockisle-world", "version": 1, "seed": 1,)"
         R"( "blocks": [{"name": "Marble", "n": 0}], "cells": [1, 60, 1, 1, 0]})",
         "Marble"},
        {"an unknown weather",
         R"({"format": "blockisle-world", "version": 1, "seed": 1, "weather": "fog"})", "fog"},
        {"a broken position",
         R"({"format": "blockisle-world", "version": 1, "seed": 1,)"
         R"( "player": {"position": [1, "up", 3]}})",
         "outside the world"},
        {"a newer version", R"({"format": "blockisle-world", "version": 9, "seed": 1})",
         "newer version of the game (save version 9, this game reads up to 1)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Log::Clear();
        WriteText(SavePath(), c.text);
        SaveSlot slot(SavePath());
        slot.SetBlockNames(kBlocks);
        slot.Refresh();
        EXPECT_FALSE(slot.CanContinue());
        EXPECT_FALSE(fs::exists(SavePath()));
        EXPECT_EQ(Aside(), std::vector<std::string>{c.text});
        EXPECT_EQ(LogLines("save: "), 1);
        EXPECT_EQ(LogLines(c.reason), 1) << engine::Log::Lines().back();
        EXPECT_NE(slot.Notice().find("could not be used"), std::string::npos);
    }
}

// What an older save leaves out reads as a new world's value; a full save reads back as written.
TEST_F(SaveFile, ReadsBackWhatItWroteAndFillsWhatAnOlderOneLacks) {
    SaveData::Fault fault;
    std::string error;
    const SaveData written = Sample(300);
    const std::optional<SaveData> read = SaveData::Parse(written.ToText(), fault, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->cells, written.cells);
    EXPECT_EQ(read->blocks, written.blocks);
    EXPECT_EQ(read->position, written.position);
    EXPECT_EQ(read->bed, written.bed);
    EXPECT_EQ(read->found, written.found);
    EXPECT_EQ(read->weather, "rain");

    const std::optional<SaveData> bare =
        SaveData::Parse(R"({"format": "blockisle-world", "version": 1, "seed": 5})", fault, error);
    ASSERT_TRUE(bare) << error;
    EXPECT_EQ(bare->seed, 5u);
    EXPECT_EQ(bare->health, 100.0f);
    EXPECT_EQ(bare->held, "no");
    EXPECT_FALSE(bare->bed);
    EXPECT_TRUE(bare->cells.empty());
}

// A program killed at any moment of its writing leaves a save that reads, old or new.
TEST_F(SaveFile, AKillWhileWritingLeavesAUsableSave) {
    {
        SaveSlot first(SavePath());
        first.Write(Sample(10), true);
    }
    for (int round = 0; round < 25; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveSlot slot(SavePath());
            for (int i = 0;; ++i) slot.Write(Sample(10000 + i), i % 2 == 0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(3000 + round * 1500));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        SaveSlot slot(SavePath());
        slot.SetBlockNames(kBlocks);
        slot.Refresh();
        ASSERT_TRUE(slot.CanContinue())
            << "round " << round << ": " << slot.Notice() << " "
            << (engine::Log::Lines().empty() ? "" : engine::Log::Lines().back()) << " "
            << fs::exists(SavePath());
        const std::optional<SaveData> kept = slot.TakeContinue();
        (void)kept;
    }
}

// The menu offers Continue for a kept world once the training has been started; Play then asks
// before the kept world is replaced, and Cancel keeps it.
TEST_F(SaveFile, TheMenuOffersContinueAndAsksBeforeReplacing) {
    const struct {
        bool saved, trained, offers;
        const char* afterPlay;  // the scene after Play (and New world, when asked)
    } cases[] = {
        {false, true, false, "Game"},
        {true, false, false, "Train"},
        {true, true, true, "Game"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.saved) + std::to_string(c.trained));
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.saved) SaveSlot(SavePath()).Write(Sample(5), true);
        engine::Engine e(Options(1));
        std::string error;
        ASSERT_TRUE(RegisterAppScenes(e, error)) << error;
        if (c.trained) e.settings().SetInt(MenuGL::kFirstTimeKey, 1);
        e.LoadScene("Menu");
        e.Step(1.0f / 60);
        MenuGL* menu = e.scene().FindObjectOfType<MenuGL>();
        EXPECT_EQ(menu->OffersContinue(), c.offers);
        menu->PlayPressed();
        EXPECT_EQ(menu->asking(), c.offers);
        if (menu->asking()) {
            menu->CancelNewWorld();
            e.Step(1.0f / 60);
            EXPECT_EQ(e.scene().name(), "Menu");
            menu->PlayPressed();
            menu->ConfirmNewWorld();
        }
        e.Step(1.0f / 60);
        EXPECT_EQ(e.scene().name(), c.afterPlay);
    }
}

}  // namespace
