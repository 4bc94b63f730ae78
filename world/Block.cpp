#include "world/Block.h"

#include "world/BlockCells.h"
#include "world/BlockSet.h"

Block::Block(BlockKind kind, std::string name_)
    : name(std::move(name_)), kind_(kind), cellSlot_(BlockCells::Acquire(this)) {}

Block::~Block() {
    BlockCells::Release(cellSlot_);
}

void Block::Init(const BlockSet& blockSet, int blockId_) {
    if (atlas) alpha = atlas->alpha;
    atlasId = blockSet.IndexOfAtlas(atlas.get());
    blockId = blockId_;
}

Rect Cube::GetFace(CubeFace face, BlockDirection dir) const {
    switch (TransformFace(face, dir)) {
        case CubeFace::Front:
            return forward;
        case CubeFace::Back:
            return back;
        case CubeFace::Right:
            return right;
        case CubeFace::Left:
            return left;
        case CubeFace::Top:
            return up;
        case CubeFace::Bottom:
            return down;
    }
    return forward;
}

CubeFace Cube::TransformFace(CubeFace face, BlockDirection dir) {
    if (face == CubeFace::Top || face == CubeFace::Bottom) return face;
    // Side faces in steps of 90 degrees: Front 0, Right 1, Back 2, Left 3.
    static constexpr CubeFace kByQuarter[4] = {CubeFace::Front, CubeFace::Right, CubeFace::Back,
                                               CubeFace::Left};
    int faceQuarter = 0;
    switch (face) {
        case CubeFace::Front:
            faceQuarter = 0;
            break;
        case CubeFace::Right:
            faceQuarter = 1;
            break;
        case CubeFace::Back:
            faceQuarter = 2;
            break;
        case CubeFace::Left:
            faceQuarter = 3;
            break;
        default:
            break;
    }
    int dirQuarter = 0;
    switch (dir) {
        case BlockDirection::Z_PLUS:
            dirQuarter = 0;
            break;
        case BlockDirection::X_MINUS:
            dirQuarter = 1;
            break;
        case BlockDirection::Z_MINUS:
            dirQuarter = 2;
            break;
        case BlockDirection::X_PLUS:
            dirQuarter = 3;
            break;
    }
    return kByQuarter[(faceQuarter + dirQuarter) % 4];
}
