#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
        {(dir / "missing" / "r.json").string(), "cannot create (No such file or directory)"},
        {"", "no file name given"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(FileWriter::Write(c.path, "data", error)) << c.path;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
