#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace {

class TrainingRun : public ProgramRun {
  protected:
    nlohmann::json Report() {
        std::ifstream in(dir / "r.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string ReportArg() { return " --report '" + (dir / "r.json").string() + "'"; }
};

// A first start in a fresh data folder: Play leads into the training, the scripted player does
// every lesson, and the run ends in the main scene. The run is replayed exactly: the seed fixes
// the world and the creatures' wandering, headless runs step a fixed 1/60 s, and with ads off no
// card covers the screen when loading ends or the axe is picked up. The next start goes straight
// to the main scene.
TEST_F(TrainingRun, TheFirstStartTrainsAndEndsInTheGameAndTheNextGoesStraightThere) {
    const std::string demo = BLOCKISLE_SOURCE_DIR "/demos/training.json";
    ASSERT_EQ(
        Exec("--headless --seed 1 --ads off --frames 3750 --input '" + demo + "'" + ReportArg()), 0)
        << Output();
    nlohmann::json j = Report();
    ASSERT_FALSE(j.is_discarded()) << Output();
    EXPECT_EQ(j["scene"], "Game") << j.dump(2);

    const std::string play =
        R"({"events": [{"frame": 10, "pointer": 0, "down": true, "x": 640, "y": 331},)"
        R"( {"frame": 12, "pointer": 0, "down": false, "x": 640, "y": 331}]})";
    std::ofstream(dir / "play.json") << play;
    ASSERT_EQ(Exec("--headless --seed 1 --ads off --frames 20 --input '" +
                   (dir / "play.json").string() + "'" + ReportArg()),
              0)
        << Output();
    EXPECT_EQ(Report()["scene"], "Game");
}

}  // namespace
