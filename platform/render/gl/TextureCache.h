#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

class Texture;

// GPU copies of textures, re-uploaded when a texture's version moves on, freed once the texture
// is gone. A missing texture reads as a 1 x 1 white one.
class TextureCache {
  public:
    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    unsigned Get(const std::shared_ptr<const Texture>& texture);
    unsigned White();
    void Collect();

  private:
    struct Entry {
        std::weak_ptr<const Texture> texture;
        unsigned id = 0;
        uint64_t version = 0;
    };
    std::unordered_map<const Texture*, Entry> entries_;
    unsigned white_ = 0;
};

}  // namespace engine
