#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/core/FileWriter.h"

namespace fs = std::filesystem;
using engine::FileWriter;

namespace {

std::string Read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class FileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("blockisle-writer-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileWriterTest, PlainFilesAreReplacedAndNothingElseIs) {
    std::string error;
    const fs::path plain = dir / "plain.json";
    ASSERT_TRUE(FileWriter::Write(plain, "one", error)) << error;
    ASSERT_TRUE(FileWriter::Write(plain, "two", error)) << error;
    EXPECT_EQ(Read(plain), "two");

    // A link stays a link: the file it names gets the content (the rename over PATH used to
    // put a regular file in the link's place).
    const fs::path target = dir / "target.txt";
    std::ofstream(target) << "old";
    const fs::path link = dir / "link.json";
    fs::create_symlink(target, link);
    ASSERT_TRUE(FileWriter::Write(link, "new", error)) << error;
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(Read(target), "new");

    ASSERT_TRUE(FileWriter::Write("/dev/null", "gone", error)) << error;
    EXPECT_TRUE(fs::is_character_file("/dev/null"));

    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"link.json", "plain.json", "target.txt"}));
}

TEST_F(FileWriterTest, FailuresNameThePathAndTheReason) {
    struct Case {
        std::string path, expected;
    };
    const Case cases[] = {
        {"/dev/full", "/dev/full: cannot write (No space left on device)"},
        {dir.string(), dir.string() + ": is a directory"},
        {(dir / "missing" / "r.json").string(),
         (dir / "missing" / "r.json").string() + ": cannot create (No such file or directory)"},
        {"", "no file name given"},
        // Used to wait for a reader for ever.
        {(dir / "fifo").string(),
         (dir / "fifo").string() + ": cannot open (a FIFO that nothing reads)"},
    };
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(FileWriter::Write(c.path, "data", error)) << c.path;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        // The temporary file's name is ours; the player knows the path they gave.
        EXPECT_EQ(error.find(".tmp"), std::string::npos) << error;
        // Found out up front the same way, before a long run has been spent.
        std::string early;
        // A full device takes the open and a FIFO is not opened up front: only the write tells.
        if (c.path != "/dev/full" && c.path != (dir / "fifo").string()) {
            EXPECT_FALSE(FileWriter::CanWrite(c.path, early)) << c.path;
            EXPECT_EQ(early, error);
        }
    }
    std::string error;
    for (const std::string& fine : {(dir / "new.json").string(), std::string("/dev/null")})
        EXPECT_TRUE(FileWriter::CanWrite(fine, error)) << error;
    EXPECT_FALSE(fs::exists(dir / "new.json"));
}

TEST_F(FileWriterTest, StaleTemporariesOfDeadRunsAreRemovedAndNothingElse) {
    // A child that has exited stands for a run killed while writing.
    const pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ASSERT_GT(dead, 0);
    ::waitpid(dead, nullptr, 0);
    const std::string kept[] = {
        "options.json",
        "options.json.tmp" + std::to_string(::getpid()),  // this run's own
        "options.json.tmp1",                              // init: alive
        "options.json.tmpx" + std::to_string(dead),
        "settings.txt.tmp" + std::to_string(dead),  // another file's
    };
    for (const std::string& name : kept) std::ofstream(dir / name) << "x";
    std::ofstream(dir / ("options.json.tmp" + std::to_string(dead))) << "{";
    EXPECT_EQ(FileWriter::RemoveStaleTemporaries((dir / "options.json").string()), 1);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    std::vector<std::string> expected(std::begin(kept), std::end(kept));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(left, expected);
}

}  // namespace
