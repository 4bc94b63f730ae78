#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ProgramRun.h"

namespace {

class ContinueRun : public ProgramRun {
  protected:
    nlohmann::json Report() {
        std::ifstream in(dir / "r.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::string ReportArg() { return " --report '" + (dir / "r.json").string() + "'"; }
};

// A played world, ended by its frame count, comes back with --continue in a run of another seed:
// the same world seed, the player where they stood, the same changed cells; the report says
// where the save is and when it was written.
TEST_F(ContinueRun, ContinueTakesUpTheWorldThePreviousRunLeft) {
    ASSERT_EQ(Exec("--headless --scene Game --seed 4 --frames 1500 --ads off --random-input 2" +
                   ReportArg()),
              0)
        << Output();
    const nlohmann::json first = Report();
    ASSERT_FALSE(first.is_discarded()) << Output();
    EXPECT_EQ(first["save"]["path"], (dir / "blockisle" / "world.json").string());
    EXPECT_TRUE(first["save"]["last_write"].is_string()) << first["save"].dump();
    EXPECT_TRUE(first["save"]["changed_cells"].is_number()) << first["save"].dump();

    ASSERT_EQ(Exec("--headless --continue --seed 9 --frames 700 --ads off" + ReportArg()), 0)
        << Output();
    const nlohmann::json next = Report();
    ASSERT_FALSE(next.is_discarded()) << Output();
    EXPECT_EQ(next["seed"], 4);
    EXPECT_EQ(next["save"]["changed_cells"], first["save"]["changed_cells"]);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(next["player"]["position"][i].get<double>(),
                    first["player"]["position"][i].get<double>(), 0.05)
            << i;
    EXPECT_EQ(next["vitals"], first["vitals"]);

    EXPECT_EQ(Exec("--headless --continue --scene Train --frames 1"), 2);
    EXPECT_NE(Output().find("--continue"), std::string::npos) << Output();
}

}  // namespace
