#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA8 image held on the CPU. The drawing backend uploads it and re-uploads whenever
// `version()` has moved on since its last upload; call Apply() after editing the pixels.
class Texture {
  public:
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Four bytes per texel (r, g, b, a), rows from y = 0 upwards, width * height texels.
    std::vector<uint8_t>& pixels() { return pixels_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    // Texel (x, y); false and no change when outside the image.
    bool SetPixel(int x, int y, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    // Marks the pixels as changed for the next upload.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    // Nearest-texel sampling keeps pixel-art atlases crisp.
    bool pointFilter = true;

  private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

}  // namespace engine
