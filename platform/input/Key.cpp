#include "platform/input/Key.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {
struct Named {
    std::string_view name;
    Key key;
};
constexpr std::array kSpecial = {
    Named{"Backspace", Key::Backspace},
    Named{"Tab", Key::Tab},
    Named{"Return", Key::Return},
    Named{"Escape", Key::Escape},
    Named{"Space", Key::Space},
    Named{"UpArrow", Key::UpArrow},
    Named{"DownArrow", Key::DownArrow},
    Named{"RightArrow", Key::RightArrow},
    Named{"LeftArrow", Key::LeftArrow},
    Named{"RightShift", Key::RightShift},
    Named{"LeftShift", Key::LeftShift},
    Named{"RightControl", Key::RightControl},
    Named{"LeftControl", Key::LeftControl},
};
}  // namespace

std::optional<Key> KeyFromName(std::string_view n) {
    for (const auto& s : kSpecial)
        if (s.name == n) return s.key;
    if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z')
        return static_cast<Key>(static_cast<int>(Key::A) + (n[0] - 'A'));
    if (n.size() == 6 && n.substr(0, 5) == "Alpha" && n[5] >= '0' && n[5] <= '9')
        return static_cast<Key>(static_cast<int>(Key::Alpha0) + (n[5] - '0'));
    if (n.size() >= 2 && n[0] == 'F' && n[1] >= '0' && n[1] <= '9') {
        // Checked: a long digit string must not overflow into a small number.
        int v = 0;
        const char* end = n.data() + n.size();
        const auto [ptr, ec] = std::from_chars(n.data() + 1, end, v);
        if (ec == std::errc() && ptr == end && v >= 1 && v <= 12)
            return static_cast<Key>(static_cast<int>(Key::F1) + v - 1);
    }
    return std::nullopt;
}

std::string KeyName(Key key) {
    for (const auto& s : kSpecial)
        if (s.key == key) return std::string(s.name);
    const int k = static_cast<int>(key);
    if (k >= static_cast<int>(Key::A) && k <= static_cast<int>(Key::Z))
        return std::string(1, static_cast<char>('A' + k - 97));
    if (k >= 48 && k <= 57) return "Alpha" + std::string(1, static_cast<char>(k));
    if (k >= static_cast<int>(Key::F1) && k <= static_cast<int>(Key::F12))
        return "F" + std::to_string(k - 281);
    return "None";
}

}  // namespace engine
