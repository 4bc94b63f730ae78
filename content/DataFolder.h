#pragma once

#include <optional>
#include <string>
#include <vector>

// Where the game's data files (the block set, tile pictures) are found, first match wins:
// $BLOCKISLE_SOURCE_DIR/content, a "data" folder beside the executable (a copied game), the
// install prefix's share/blockisle (after `cmake --install`), then the source checkout the game
// was built from.
class DataFolder {
  public:
    static std::vector<std::string> Candidates();
    // The path of `file` in the first folder that holds it; none, with `looked` listing the
    // folders tried, when no folder does.
    static std::optional<std::string> Find(const std::string& file, std::string& looked);
    // The folder of the running program, or empty when it cannot be told.
    static std::string ExecutableFolder();
};
