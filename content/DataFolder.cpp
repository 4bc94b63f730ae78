#include "content/DataFolder.h"

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string DataFolder::ExecutableFolder() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::vector<std::string> DataFolder::Candidates() {
    std::vector<std::string> folders;
    if (const char* dir = std::getenv("BLOCKISLE_SOURCE_DIR"); dir && *dir)
        folders.push_back((fs::path(dir) / "content").string());
    if (const std::string exe = ExecutableFolder(); !exe.empty()) {
        folders.push_back((fs::path(exe) / "data").string());
        folders.push_back((fs::path(exe).parent_path() / "share" / "blockisle").string());
    }
    folders.push_back(BLOCKISLE_DATA_DIR);
    return folders;
}

std::optional<std::string> DataFolder::Find(const std::string& file, std::string& looked) {
    looked.clear();
    for (const std::string& folder : Candidates()) {
        const fs::path path = fs::path(folder) / file;
        std::error_code ec;
        if (fs::is_regular_file(path, ec)) return path.string();
        looked += (looked.empty() ? "" : ", ") + folder;
    }
    return std::nullopt;
}
