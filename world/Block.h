#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Rect.h"
#include "world/Atlas.h"
#include "world/Vector3i.h"

class BlockSet;
class Map;
class MeshBuilder;  // meshing/MeshBuilder.h

// A side of a cube cell.
enum class CubeFace : int32_t {
    Front = 0 /* +z */,
    Back = 1 /* -z */,
    Right = 2 /* +x */,
    Left = 3 /* -x */,
    Top = 4 /* +y */,
    Bottom = 5 /* -y */
};

// The world axis that a placed block's front texture faces.
enum class BlockDirection : uint8_t { Z_PLUS = 0, X_PLUS = 1, Z_MINUS = 2, X_MINUS = 3 };

// A rectangle (x, y, width, height): the engine's screen and texture rectangle. Face rectangles are
// in normalised texture coordinates of the atlas image, so one tile of a w x h atlas measures 1/w
// by 1/h.
using Rect = engine::Rect;

// The kind of a block type, fixed by its class; lets hot paths test the kind without a cast.
enum class BlockKind : uint8_t { Cube, Cross, Cactus, Fluid };

// A block type: one shared object per type ("Stone", "Dirt" ...) that every cell of that type
// refers to. Names the atlas of its faces, the light it emits and whether it is solid. Its id is
// its position in the scene's BlockSet, set by Init.
class Block {
  public:
    virtual ~Block();
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    // alpha from the atlas (when set), atlasId = first position of the atlas in the set's atlas
    // list (-1 when absent), and the block's own id.
    void Init(const BlockSet& blockSet, int blockId);

    // Draws the preview face into the screen rectangle with the immediate-mode GUI and tells
    // whether the current GUI event is a pointer press inside it. Carried out by the GUI layer.
    virtual bool DrawPreview(const Rect& rect) const;
    virtual Rect GetPreviewFace() const = 0;
    // Appends this cell's faces (or, with onlyLight, exactly their colours) to the chunk mesh being
    // built. localPos is the cell inside its chunk (0..15), worldPos the same cell in the world.
    // Each kind hands the five arguments to its shape builder (meshing/).
    virtual void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
                       MeshBuilder& mesh, bool onlyLight) const = 0;
    virtual bool IsSolid() const = 0;

    const std::string& GetName() const { return name; }
    BlockKind GetKind() const { return kind_; }
    void SetLight(int l) { light = static_cast<uint8_t>(l < 0 ? 0 : (l > 15 ? 15 : l)); }
    uint8_t GetLight() const { return light; }
    bool IsAlpha() const { return alpha; }
    const std::shared_ptr<Atlas>& GetAtlas() const { return atlas; }
    void SetAtlas(std::shared_ptr<Atlas> a) { atlas = std::move(a); }
    int GetAtlasID() const { return atlasId; }
    int GetBlockID() const { return blockId; }
    // The slot that cells holding this block type store (BlockCells); never 0.
    uint16_t GetCellSlot() const { return cellSlot_; }

    std::string name;
    std::shared_ptr<Atlas> atlas;
    uint8_t light = 0;
    bool alpha = false;
    int atlasId = -1;
    int blockId = -1;

  protected:
    Block(BlockKind kind, std::string name_);

  private:
    BlockKind kind_;
    uint16_t cellSlot_;
};

// A full cube with one texture rectangle per side.
class Cube : public Block {
  public:
    explicit Cube(std::string name_ = "") : Block(BlockKind::Cube, std::move(name_)) {}

    Rect GetPreviewFace() const override { return forward; }
    void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
               MeshBuilder& mesh, bool onlyLight) const override;
    bool IsSolid() const override { return true; }

    // The rectangle shown on rendered face `face` of a cube placed facing `dir`.
    Rect GetFace(CubeFace face, BlockDirection dir) const;
    // Which texture a rendered side of a turned cube shows: side angles Front 0, Right 90, Back
    // 180, Left 270 plus the direction's angle (Z_PLUS 0, X_MINUS 90, Z_MINUS 180, X_PLUS 270); Top
    // and Bottom are unchanged.
    static CubeFace TransformFace(CubeFace face, BlockDirection dir);

    Rect forward, back, right, left, up, down;
};

// Two crossed quads (grass, flowers): not solid.
class Cross : public Block {
  public:
    explicit Cross(std::string name_ = "") : Block(BlockKind::Cross, std::move(name_)) {}

    Rect GetPreviewFace() const override { return face; }
    void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
               MeshBuilder& mesh, bool onlyLight) const override;
    bool IsSolid() const override { return false; }

    Rect GetFace() const { return face; }
    void SetFace(const Rect& r) { face = r; }

    Rect face;
};

// A cactus: `side` on the four sides, `slice` on top and bottom; solid.
class Cactus : public Block {
  public:
    explicit Cactus(std::string name_ = "") : Block(BlockKind::Cactus, std::move(name_)) {}

    Rect GetPreviewFace() const override { return side; }
    void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
               MeshBuilder& mesh, bool onlyLight) const override;
    bool IsSolid() const override { return true; }

    Rect GetFace(CubeFace f) const {
        return (f == CubeFace::Top || f == CubeFace::Bottom) ? slice : side;
    }

    Rect side, slice;
};

// A fluid (water): one face rectangle; not solid.
class Fluid : public Block {
  public:
    explicit Fluid(std::string name_ = "") : Block(BlockKind::Fluid, std::move(name_)) {}

    Rect GetPreviewFace() const override { return face; }
    void Build(const Vector3i& localPos, const Vector3i& worldPos, const Map& map,
               MeshBuilder& mesh, bool onlyLight) const override;
    bool IsSolid() const override { return false; }

    Rect face;
};
