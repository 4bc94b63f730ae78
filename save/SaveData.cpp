#include "save/SaveData.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "weather/WeatherType.h"
#include "world/WorldReach.h"

namespace {

using nlohmann::json;

// Every value a field may hold, checked as it is read; the first fault ends the read.
class Reader {
  public:
    explicit Reader(const json& root) : root_(root) {}
    std::string error;

    bool Number(const json& o, const char* key, float& out, float lo, float hi) {
        if (!o.contains(key)) return true;
        const json& v = o[key];
        if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < lo ||
            v.get<double>() > hi)
            return Fail(std::string("\"") + key + "\" is not a number in range");
        out = v.get<float>();
        return true;
    }
    bool Integer(const json& o, const char* key, int& out, int lo, int hi) {
        if (!o.contains(key)) return true;
        const json& v = o[key];
        if (!v.is_number_integer() || v.get<int64_t>() < lo || v.get<int64_t>() > hi)
            return Fail(std::string("\"") + key + "\" is not a whole number in range");
        out = static_cast<int>(v.get<int64_t>());
        return true;
    }
    bool Text(const json& o, const char* key, std::string& out) {
        if (!o.contains(key)) return true;
        if (!o[key].is_string()) return Fail(std::string("\"") + key + "\" is not a text");
        out = o[key].get<std::string>();
        return true;
    }
    bool Vec(const json& o, const char* key, glm::vec3& out) {
        if (!o.contains(key)) return true;
        const json& v = o[key];
        const float reach = static_cast<float>(WorldReach::kMaxCell);
        if (!v.is_array() || v.size() != 3)
            return Fail(std::string("\"") + key + "\" is not x, y, z");
        for (int i = 0; i < 3; ++i) {
            if (!v[i].is_number() || !std::isfinite(v[i].get<double>()) ||
                std::abs(v[i].get<double>()) > reach)
                return Fail(std::string("\"") + key + "\" is outside the world");
            out[i] = v[i].get<float>();
        }
        return true;
    }
    const json* Object(const char* key) {
        if (!root_.contains(key)) return &empty_;
        if (!root_[key].is_object()) {
            Fail(std::string("\"") + key + "\" is not an object");
            return nullptr;
        }
        return &root_[key];
    }
    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

  private:
    const json& root_;
    const json empty_ = json::object();
};

json Vec(const glm::vec3& v) {
    return json::array({v.x, v.y, v.z});
}

}  // namespace

std::string SaveData::ToText() const {
    json blockList = json::array();
    for (const BlockRef& b : blocks) blockList.push_back({{"name", b.name}, {"n", b.occurrence}});
    // Five numbers a cell, in one flat list: a 10,000-cell save stays small and quick to read.
    json flat = json::array();
    flat.get_ref<json::array_t&>().reserve(cells.size() * 5);
    for (const Cell& c : cells) {
        flat.push_back(c.cell.x);
        flat.push_back(c.cell.y);
        flat.push_back(c.cell.z);
        flat.push_back(c.block);
        flat.push_back(c.direction);
    }
    json root = {
        {"format", kFormat},
        {"version", kVersion},
        {"seed", seed},
        {"player",
         {{"position", Vec(position)},
          {"heading", heading},
          {"pitch", pitch},
          {"start", Vec(start)}}},
        {"vitals", {{"health", health}, {"fatigue", fatigue}, {"hunger", hunger}}},
        {"items", {{"found", found}, {"held", held}, {"meat", meat}}},
        {"bed", bed ? json{{"position", Vec(*bed)}, {"turn", bedTurn}} : json(nullptr)},
        {"clock", {{"time_of_day", timeOfDay}, {"days", days}}},
        {"weather", weather},
        {"blocks", std::move(blockList)},
        {"cells", std::move(flat)},
    };
    return root.dump() + "\n";
}

std::optional<SaveData> SaveData::Parse(std::string_view text, Fault& fault, std::string& error) {
    fault = Fault::Damaged;
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not a complete JSON object (damaged or cut short)";
        return std::nullopt;
    }
    if (!root.is_object() || root.value("format", std::string()) != kFormat) {
        error = "not a saved world";
        return std::nullopt;
    }
    if (!root.contains("version") || !root["version"].is_number_integer() ||
        root["version"].get<int64_t>() < 1) {
        error = "no version number";
        return std::nullopt;
    }
    const int64_t version = root["version"].get<int64_t>();
    if (version > kVersion) {
        fault = Fault::Newer;
        error = "written by a newer version of the game (save version " + std::to_string(version) +
                ", this game reads up to " + std::to_string(kVersion) + ")";
        return std::nullopt;
    }
    if (!root.contains("seed") || !root["seed"].is_number_unsigned()) {
        error = "no world seed";
        return std::nullopt;
    }

    SaveData d;
    d.seed = root["seed"].get<uint64_t>();
    Reader r(root);
    auto done = [&]() -> std::optional<SaveData> {
        error = r.error;
        return std::nullopt;
    };
    const json* player = r.Object("player");
    if (!player || !r.Vec(*player, "position", d.position) ||
        !r.Number(*player, "heading", d.heading, -360.0f, 720.0f) ||
        !r.Number(*player, "pitch", d.pitch, -90.0f, 90.0f) || !r.Vec(*player, "start", d.start))
        return done();
    const json* vitals = r.Object("vitals");
    if (!vitals || !r.Number(*vitals, "health", d.health, -1000.0f, 100.0f) ||
        !r.Number(*vitals, "fatigue", d.fatigue, -1000.0f, 100.0f) ||
        !r.Number(*vitals, "hunger", d.hunger, -1000.0f, 100.0f))
        return done();
    const json* items = r.Object("items");
    if (!items || !r.Text(*items, "held", d.held) || !r.Integer(*items, "meat", d.meat, 0, 1 << 20))
        return done();
    if (items->contains("found")) {
        const json& found = (*items)["found"];
        if (!found.is_array() || found.size() > 4) return r.Fail("\"found\" is not a list"), done();
        for (const json& f : found) {
            if (!f.is_string()) return r.Fail("\"found\" holds a non-text"), done();
            d.found.push_back(f.get<std::string>());
        }
    }
    if (root.contains("bed") && !root["bed"].is_null()) {
        const json* bed = r.Object("bed");
        glm::vec3 at(0.0f);
        if (!bed || !bed->contains("position") || !r.Vec(*bed, "position", at) ||
            !r.Number(*bed, "turn", d.bedTurn, -360.0f, 720.0f))
            return r.Fail("\"bed\" has no position"), done();
        d.bed = at;
    }
    const json* clock = r.Object("clock");
    if (!clock || !r.Number(*clock, "time_of_day", d.timeOfDay, 0.0f, 1.0f) ||
        !r.Integer(*clock, "days", d.days, 0, 1 << 30))
        return done();
    if (!r.Text(root, "weather", d.weather)) return done();
    if (!WeatherKindFromName(d.weather))
        return r.Fail("unknown weather \"" + d.weather + "\""), done();

    if (root.contains("blocks")) {
        const json& blocks = root["blocks"];
        if (!blocks.is_array()) return r.Fail("\"blocks\" is not a list"), done();
        for (const json& b : blocks) {
            BlockRef ref;
            if (!b.is_object() || !b.contains("name") || !r.Text(b, "name", ref.name) ||
                !r.Integer(b, "n", ref.occurrence, 0, 1 << 16))
                return r.Fail("a block without a name"), done();
            d.blocks.push_back(std::move(ref));
        }
    }
    if (root.contains("cells")) {
        const json& flat = root["cells"];
        if (!flat.is_array() || flat.size() % 5 != 0)
            return r.Fail("\"cells\" is not a list of x, y, z, block, direction"), done();
        d.cells.reserve(flat.size() / 5);
        for (size_t i = 0; i < flat.size(); i += 5) {
            int v[5];
            for (int k = 0; k < 5; ++k) {
                if (!flat[i + k].is_number_integer())
                    return r.Fail("a changed cell holds a non-integer"), done();
                const int64_t n = flat[i + k].get<int64_t>();
                if (std::abs(n) > WorldReach::kMaxCell)
                    return r.Fail("a changed cell lies outside the world"), done();
                v[k] = static_cast<int>(n);
            }
            if (v[1] < 0 || v[1] >= WorldReach::kMaxCellY || v[3] < 0 ||
                v[3] > static_cast<int>(d.blocks.size()) || v[4] < 0 || v[4] > 3)
                return r.Fail("changed cell " + std::to_string(i / 5) + " is out of range"), done();
            d.cells.push_back({Vector3i(v[0], v[1], v[2]), v[3], v[4]});
        }
    }
    fault = Fault::None;
    return d;
}
