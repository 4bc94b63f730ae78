#include <gtest/gtest.h>

#include "CharacterWorld.h"
#include "character/BlockCharacterCollision.h"
#include "character/CharacterCollider.h"
#include "character/MapCharacterCollision.h"

namespace {

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct CollisionFixture : ::testing::Test {
    CharacterWorld world;
    CharacterCollider* collider = nullptr;

    CollisionFixture() {
        engine::GameObject* o = world.engine.scene().Create("Character");
        collider = o->AddComponent<CharacterCollider>();
        collider->height = 1.8f;
        collider->radius = 0.3f;
    }
    void At(glm::vec3 p) { collider->SetPosition(p); }
    glm::vec3 Pos() const { return collider->GetPosition(); }
};

TEST(BlockCharacterCollision, ClosestPointClampsIntoTheCube) {
    struct Case {
        glm::vec3 point, expected;
    } cases[] = {
        {{0.2f, -0.1f, 0.4f}, {0.2f, -0.1f, 0.4f}},  // inside: a = b
        {{2.0f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}},
        {{0.0f, -3.0f, 0.1f}, {0.0f, -0.5f, 0.1f}},
        {{-1.0f, 1.0f, 7.0f}, {-0.5f, 0.5f, 0.5f}},  // beyond a corner
    };
    const glm::vec3 block(0.0f);
    for (const Case& c : cases) {
        const Contact contact = BlockCharacterCollision::GetClosestPoint(block, c.point);
        ExpectVec(contact.a, c.expected);
        ExpectVec(contact.b, c.point);
    }
    // Around a block elsewhere.
    ExpectVec(BlockCharacterCollision::GetClosestPoint({10, 20, 30}, {0, 20.2f, 40}).a,
              {9.5f, 20.2f, 30.5f});
}

TEST_F(CollisionFixture, BlockContactMeasuresPenetrationAndPrefersTheLowerSphereOnTies) {
    // Lower sphere 0.05 into the top of the block below.
    auto c = BlockCharacterCollision::GetContactBlockCharacter({0, 0, 0}, {0, 0.45f, 0}, *collider);
    ASSERT_TRUE(c);
    EXPECT_NEAR(std::sqrt(c->sqrDistance()), 0.05f, 1e-5f);
    ExpectVec(glm::normalize(c->delta()), {0, 1, 0});
    ExpectVec(c->b, {0, 0.45f, 0});  // the sphere's lowest point
    // Out of reach.
    EXPECT_FALSE(
        BlockCharacterCollision::GetContactBlockCharacter({0, 0, 0}, {0, 0.9f, 0}, *collider));
    // A sphere centre inside the block gives a zero-length contact.
    c = BlockCharacterCollision::GetContactBlockCharacter({0, 0, 0}, {0, -0.2f, 0}, *collider);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->sqrDistance(), 0.0f);

    // Both spheres exactly as near to a block beside them (values exact in binary): the lower wins.
    collider->radius = 0.5f;
    collider->height = 2.5f;  // sphere centres at 0.5 and 2.0
    c = BlockCharacterCollision::GetContactBlockCharacter({0.75f, 1.25f, 0}, {0, 0, 0}, *collider);
    ASSERT_TRUE(c);
    EXPECT_LT(c->b.y, 1.25f);
    EXPECT_FLOAT_EQ(c->a.y, 0.75f);
}

TEST_F(CollisionFixture, OnlySolidCellsCollideAndZeroLengthContactsAreIgnored) {
    At({0, 0.45f, 0});  // the lower sphere reaches 0.05 into cell (0, 0, 0)
    for (const Block* b :
         {static_cast<const Block*>(&world.plant), static_cast<const Block*>(&world.water)}) {
        world.Put(*b, {0, 0, 0});
        EXPECT_FALSE(MapCharacterCollision::GetClosestContact(*world.map, *collider))
            << b->GetName();
    }
    world.Put(world.cactus, {0, 0, 0});
    EXPECT_TRUE(MapCharacterCollision::GetClosestContact(*world.map, *collider));
    // The lower sphere's centre inside a solid cell: that cell does not push.
    world.Put(world.stone, {0, 0, 0});
    At({0, -0.1f, 0});
    EXPECT_FALSE(MapCharacterCollision::GetClosestContact(*world.map, *collider));
}

TEST_F(CollisionFixture, StandingOnABlockASmallDropIsPushedBackAndGrounds) {
    world.Put(world.stone, {0, 0, 0});
    At({0, 0.5f, 0});
    collider->Move({0, -0.01f, 0});
    EXPECT_NEAR(Pos().y, 0.5f, 1e-5f);
    EXPECT_TRUE(collider->IsGrounded());
    ExpectVec(collider->groundNormal, {0, 1, 0});
    ExpectVec(collider->groundPoint, {0, 0.49f, 0});
    ExpectVec(collider->GetDeltaPosition(), {0, 0, 0});
}

TEST_F(CollisionFixture, GroundIsOnlyTakenFromADownwardMove) {
    world.Fill(world.stone, {-1, 0, -1}, {1, 0, 1});
    At({0, 0.45f, 0});
    collider->Move({0.1f, 0, 0});  // pushed up out of the floor, but the move was not downward
    EXPECT_NEAR(Pos().y, 0.5f, 1e-5f);
    EXPECT_FALSE(collider->IsGrounded());
    ExpectVec(collider->GetDeltaPosition(), {0.1f, 0.05f, 0});  // what actually happened
    collider->Move({0, -0.01f, 0});
    EXPECT_TRUE(collider->IsGrounded());
}

TEST_F(CollisionFixture, WalkingIntoAWallUndoesOnlyThePenetratingPart) {
    world.Fill(world.stone, {1, 4, -2}, {1, 8, 2});
    At({0, 5, 0});
    collider->Move({0.3f, 0, 0.3f});
    ExpectVec(Pos(), {0.2f, 5, 0.3f});
    ExpectVec(collider->GetDeltaPosition(), {0.2f, 0, 0.3f});
    EXPECT_FALSE(collider->IsGrounded());
}

// Pressing sideways against one block: an edge below the lower sphere's centre is ridden over,
// one above it stops the character.
TEST_F(CollisionFixture, EdgesBelowTheLowerSphereCentreAreRiddenOverOthersStop) {
    world.Put(world.stone, {1, 1, 0});  // top edge at y 1.5, face at x 0.5
    struct Case {
        float feet;
        bool ridesOver;
    } cases[] = {{1.3f, true}, {1.25f, true}, {1.1f, false}, {0.9f, false}};
    for (const Case& c : cases) {
        At({0, c.feet, 0});
        for (int i = 0; i < 60; ++i) collider->Move({0.05f, 0, 0});
        if (c.ridesOver) {
            EXPECT_GT(Pos().x, 1.0f) << c.feet;
            EXPECT_NEAR(Pos().y, 1.5f, 0.02f) << c.feet;
        } else {
            EXPECT_NEAR(Pos().x, 0.2f, 1e-4f) << c.feet;
            EXPECT_NEAR(Pos().y, c.feet, 1e-4f) << c.feet;
        }
    }
}

TEST_F(CollisionFixture, ACornerOfThreeBlocksResolvesTheDeepestFirst) {
    world.Put(world.stone, {0, 0, 0});  // floor, top at 0.5
    world.Put(world.stone, {1, 1, 0});  // wall facing -x at x 0.5
    world.Put(world.stone, {0, 1, 1});  // wall facing -z at z 0.5
    At({0.3f, 0.46f, 0.24f});  // 0.1 into the x wall, 0.06 into the z wall, 0.04 into the floor
    const auto first = MapCharacterCollision::GetClosestContact(*world.map, *collider);
    ASSERT_TRUE(first);
    EXPECT_NEAR(std::sqrt(first->sqrDistance()), 0.1f, 1e-5f);
    ExpectVec(glm::normalize(first->delta()), {-1, 0, 0});
    collider->deltaPosition = {0, -1, 0};  // as during a downward move
    MapCharacterCollision::Collision(*world.map, *collider);
    ExpectVec(Pos(), {0.2f, 0.5f, 0.2f});
    EXPECT_FALSE(MapCharacterCollision::GetClosestContact(*world.map, *collider));
    ExpectVec(collider->groundNormal, {0, 1, 0});
}

TEST_F(CollisionFixture, AtMostThreePushesPerMove) {
    // A character wider than the gap between two walls is pushed back and forth: 0.05 -> -0.1 ->
    // 0.1 -> -0.1, then the overlap is left for the next move.
    world.Fill(world.stone, {-1, 4, -1}, {-1, 8, 1});
    world.Fill(world.stone, {1, 4, -1}, {1, 8, 1});
    collider->radius = 0.6f;
    At({0.05f, 5, 0});
    MapCharacterCollision::Collision(*world.map, *collider);
    EXPECT_NEAR(Pos().x, -0.1f, 1e-5f);
    EXPECT_TRUE(MapCharacterCollision::GetClosestContact(*world.map, *collider));
}

TEST_F(CollisionFixture, DeepestContactTiesKeepTheFirstInScanOrder) {
    // Two equally deep side contacts, at x -1 and x +1: x is scanned first, so the -1 block's
    // contact (pushing towards +x) is kept.
    world.Put(world.stone, {-1, 5, 0});
    world.Put(world.stone, {1, 5, 0});
    collider->radius = 0.75f;
    At({0, 5, 0});  // lower sphere centre at y 5.75, 0.25 above the blocks' tops
    const auto c = MapCharacterCollision::GetClosestContact(*world.map, *collider);
    ASSERT_TRUE(c);
    EXPECT_GT(c->delta().x, 0.0f);
}

TEST(CharacterColliderAlone, WithoutAMapTheMoveIsUnchecked) {
    engine::Engine e(engine::Engine::Options{
        .seed = 1, .settingsPath = ::testing::TempDir() + "alone.settings"});
    auto* c = e.scene().Create("Loose")->AddComponent<CharacterCollider>();
    c->Move({1, -2, 3});
    ExpectVec(c->GetPosition(), {1, -2, 3});
    EXPECT_FALSE(c->IsGrounded());
}

TEST(CharacterColliderAlone, ACharacterMadeBeforeTheMapFindsItOnItsFirstMove) {
    engine::Engine e(engine::Engine::Options{
        .seed = 1, .settingsPath = ::testing::TempDir() + "early.settings"});
    auto* c = e.scene().Create("Player")->AddComponent<CharacterCollider>();
    Map* map = e.scene().Create("Map")->AddComponent<Map>();
    Cube stone("Stone");
    map->SetBlock(&stone, 0, 0, 0);
    c->SetPosition({0, 0.5f, 0});
    c->Move({0, -0.1f, 0});
    EXPECT_NEAR(c->GetPosition().y, 0.5f, 1e-5f);
    EXPECT_TRUE(c->IsGrounded());
}

}  // namespace
