#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "world/Vector3i.h"

// Everything a continued world needs, in the form it is stored: the seed the world is generated
// from again, the cells the player changed (block names, not the block set's slots, so a block set
// that grows keeps old saves readable), the player, the vitals and the items, the bed, the clock
// and the weather. Creatures are left to the spawners.
//
// The text is one JSON object with a format name and a version; Parse reads every version up to
// kVersion and refuses newer ones. Fields a version does not have read as their defaults.
struct SaveData {
    static constexpr int kVersion = 1;
    static constexpr const char* kFormat = "blockisle-world";

    // A block as stored: its name and which of the blocks of that name it is (block sets may
    // repeat a name).
    struct BlockRef {
        std::string name;
        int occurrence = 0;
        friend bool operator==(const BlockRef&, const BlockRef&) = default;
    };
    struct Cell {
        Vector3i cell;
        int block = 0;  // 0 empty, otherwise 1 + its index in `blocks`
        int direction = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };

    uint64_t seed = 0;
    std::vector<BlockRef> blocks;
    std::vector<Cell> cells;

    glm::vec3 position{0.0f};
    float heading = 0.0f, pitch = 0.0f;
    // Where the revival puts the player when no bed stands.
    glm::vec3 start{0.0f};
    float health = 100.0f, fatigue = 100.0f, hunger = 100.0f;
    std::vector<std::string> found;  // weapons, in the order they were found
    std::string held = "no";
    int meat = 0;
    std::optional<glm::vec3> bed;
    float bedTurn = 0.0f;
    float timeOfDay = 0.375f;  // fraction of the day
    int days = 0;
    std::string weather = "sun";

    std::string ToText() const;

    enum class Fault { None, Damaged, Newer };
    // The save in `text`, or none with `fault` and `error` saying why.
    static std::optional<SaveData> Parse(std::string_view text, Fault& fault, std::string& error);
};
