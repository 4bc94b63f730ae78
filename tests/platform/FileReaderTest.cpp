#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/FileReader.h"

namespace fs = std::filesystem;
using engine::FileReader;

namespace {

class FileReaderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("blockisle-reader-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(FileReaderTest, OnlyPlainFilesWithinTheLimitAreRead) {
    const fs::path plain = dir / "plain.txt";
    std::ofstream(plain) << "0123456789";
    const fs::path link = dir / "link.txt";
    fs::create_symlink(plain, link);
    const fs::path fifo = dir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);

    struct Case {
        std::string path;
        size_t limit;
        FileReader::Result result;
        std::string text, error;
    };
    const Case cases[] = {
        {plain, 10, FileReader::Result::Read, "0123456789", ""},
        {link, 64, FileReader::Result::Read, "0123456789", ""},  // written through links too
        {(dir / "none").string(), 64, FileReader::Result::Missing, "", ""},
        {plain, 9, FileReader::Result::Refused, "", plain.string() + ": is larger than 9 bytes"},
        // Read until memory ran out, or waited for a writer for ever.
        {"/dev/zero", 64, FileReader::Result::Refused, "", "/dev/zero: is a device"},
        {fifo, 64, FileReader::Result::Refused, "", fifo.string() + ": is a FIFO"},
        {dir, 64, FileReader::Result::Refused, "", dir.string() + ": is a directory"},
        {(plain / "below").string(), 64, FileReader::Result::Refused, "", "cannot read (Not a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::string text = "stale", error;
        EXPECT_EQ(FileReader::ReadStored(c.path, c.limit, text, error), c.result);
        EXPECT_EQ(text, c.text);
        if (c.error.empty())
            EXPECT_EQ(error, "");
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
