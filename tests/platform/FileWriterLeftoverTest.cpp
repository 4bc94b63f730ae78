#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/FileWriter.h"

namespace fs = std::filesystem;

namespace {

// A run that died between creating its temporary file and renaming it leaves `<path>.tmp<pid>`;
// a later run with the same process id writes anyway. A new file is readable by everyone, as
// any file the player's programs make (the umask decides the rest).
TEST(FileWriter, ALeftoverTemporaryFileNeverStopsAWriteAndNewFilesAreWorldReadable) {
    const fs::path dir =
        fs::temp_directory_path() / ("blockisle-leftover-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path path = dir / "report.json";
    std::ofstream(path.string() + ".tmp" + std::to_string(::getpid())) << "half a report";

    const mode_t umaskBefore = ::umask(022);
    std::string error;
    const bool written = engine::FileWriter::Write(path, "whole", error);
    ::umask(umaskBefore);
    ASSERT_TRUE(written) << error;
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "whole");
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::others_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);
}

}  // namespace
