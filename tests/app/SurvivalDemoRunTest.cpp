#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace {

class SurvivalDemoRun : public ProgramRun {
  protected:
    // The README's survival command with a report; headless runs replay exactly, so a shorter
    // run shows the same walk part of the way.
    nlohmann::json RunTo(int frames) {
        const std::string demo = BLOCKISLE_SOURCE_DIR "/demos/survival.json";
        const std::string report = (dir / "r.json").string();
        std::filesystem::remove(report);
        EXPECT_EQ(Exec("--headless --scene Game --seed 1 --frames " + std::to_string(frames) +
                       " --ads off --input '" + demo + "' --report '" + report + "'"),
                  0)
            << Output();
        std::ifstream in(report);
        return nlohmann::json::parse(in, nullptr, false);
    }
};

// The demo must keep playing what the README says it plays: a change to the world or the start
// that moves the pick-ups away from its recorded walk shows here.
TEST_F(SurvivalDemoRun, TheReadmeCommandWalksIntoTheAxeAndMeatEatsAndSleeps) {
    // Walked into the axe and a piece of meat: the axe in hand, one piece on the panel.
    nlohmann::json j = RunTo(1100);
    ASSERT_FALSE(j.is_discarded()) << Output();
    EXPECT_EQ(j["held"], "Axe") << j.dump(2);
    EXPECT_EQ(j["meat"], 1);
    EXPECT_LT(j["vitals"]["hunger"].get<double>(), 100.0);

    // Took the meat from the panel and ate it: hunger full, nothing left, the hands empty.
    j = RunTo(1300);
    EXPECT_EQ(j["held"], "no") << j.dump(2);
    EXPECT_EQ(j["meat"], 0);
    EXPECT_EQ(j["vitals"]["hunger"], 100.0);
    EXPECT_LT(j["vitals"]["fatigue"].get<double>(), 100.0);

    // The command as the README has it: the bed put down and slept in restores fatigue (only
    // sleep raises it), and the panel's clicks edited no block.
    j = RunTo(2000);
    EXPECT_EQ(j["scene"], "Game") << j.dump(2);
    EXPECT_EQ(j["ended"], "frames");
    EXPECT_EQ(j["vitals"]["fatigue"], 100.0) << j.dump(2);
    EXPECT_EQ(j["vitals"]["health"], 100.0);
    EXPECT_EQ(j["held"], "no");
    EXPECT_EQ(j["meat"], 0);
    EXPECT_EQ(j["edits"]["removed"], 0);
    EXPECT_EQ(j["edits"]["placed"], 0);
    // The ad moments asked for: the end of loading, the first weapon and the bed.
    EXPECT_EQ(j["ads"]["requests"], 3);
}

}  // namespace
