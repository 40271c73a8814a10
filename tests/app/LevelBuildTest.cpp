// The builder's rules for each entity, on a level of the game: strength scaled by the level's
// row, crates with mesh colliders and their score, material swaps, the player seated in his
// vehicle, and a broken entity left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/NumberCast.h"
#include "engine/anim/Animation.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/cache/TemplateManager.h"
#include "framework/helpers/MaterialHelper.h"
#include "level/actor/CharactorEventAI.h"
#include "level/anim/CharacterAnimationController.h"
#include "level/file/LevelReader.h"
#include "player/health/Health.h"
#include "player/health/PlayerHealth.h"
#include "player/health/ScoreObjectHealth.h"
#include "tests/app/PlayRoad.h"

namespace qJ::test {
namespace {

constexpr int kLevel = 0;

class LevelBuild : public PlayRoad {
 protected:
  // The entities of a level file's text, built into the level being played.
  void Build(const std::string& entities) {
    std::vector<std::string> problems;
    const auto file =
        LevelReader::Read("Level/test", R"({"type": 0, "entities": )" + entities + "}", problems);
    ASSERT_TRUE(file) << problems.front();
    mustKillBefore = Mission().TotalEnemyNum();  // the level's own
    Level().LoadOldLevelEntities(file->entities);
  }
  int AddedMustKills() { return Mission().TotalEnemyNum() - mustKillBefore; }
  eng::SceneObject* Only(EntityType type) {
    const auto all = Level().GetEntities(type);
    return all.size() == 1 ? all.front() : nullptr;
  }
  const JsonLevelEntity* Record(EntityType type) {
    eng::SceneObject* object = Only(type);
    const auto* actor = object ? object->GetComponent<CharactorEventAI>() : nullptr;
    return actor ? actor->entityJson.get() : nullptr;
  }

  int mustKillBefore = 0;
};

TEST_F(LevelBuild, StrengthFollowsTheLevelsRow) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  Build(R"([{"type": 4, "hp": 5},
            {"type": 0, "hp": 100, "attackDamage": 40},
            {"type": 3, "hp": 100, "attackDamage": 40},
            {"type": 16, "hp": 100},
            {"type": 15}])");
  const auto& row = Row(kLevel);
  const float dda = Model().Train().PlayerDDA();
  EXPECT_EQ(Only(EntityType::EnemySoldier)->GetComponent<Health>()->TotalHealth(),
            Database::PMConfig::TruncateToInt(row.EnemeyHPRatio * 100));
  EXPECT_EQ(Record(EntityType::EnemySoldier)->attackDamage,
            Database::PMConfig::TruncateToInt(row.EnemyAttack * 40 * dda));
  EXPECT_EQ(Record(EntityType::EnemyRPG)->attackDamage, 40);  // rocket soldiers keep the file's
  EXPECT_EQ(Only(EntityType::Target)->GetComponent<Health>()->TotalHealth(), 100);
  EXPECT_EQ(PlayerHealth::Instance()->TotalHealth(), Model().HP());
  // No hp: the template's own total stands.
  EXPECT_GT(Only(EntityType::EnemySoldier2)->GetComponent<Health>()->TotalHealth(), 0);
  EXPECT_EQ(AddedMustKills(), 3);  // the two riflemen and the rocket soldier
}

TEST_F(LevelBuild, CratesTakeMeshCollidersAndTheirScore) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  Build(R"([{"type": 11, "score": 250, "spawnPosition": {"x": 2000, "y": 0, "z": 0}},
            {"type": 12, "score": 80, "targetMission": 3}])");
  eng::SceneObject* crate = Only(EntityType::CrateL);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->GetComponent<ScoreObjectHealth>()->score, 250);
  const auto renderers = crate->GetComponentsInChildren<eng::MeshRenderer>();
  ASSERT_FALSE(renderers.empty());
  for (const eng::MeshRenderer* r : renderers) {
    const auto* mesh = r->Owner().GetComponent<eng::MeshCollider>();
    ASSERT_NE(mesh, nullptr) << r->Owner().Name();
    EXPECT_FALSE(mesh->Indices().empty());
  }
  EXPECT_NEAR(crate->Position().x, 2.0f, 1e-4f);
  EXPECT_EQ(AddedMustKills(), 1);  // the small crate is not a mission target here
}

TEST_F(LevelBuild, TheDarkSoldierIsDarkAtOnceAndTheFriendBlueWhenPlayStarts) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  Build(R"([{"type": 15}, {"type": 8, "targetMission": 2}])");
  const auto original = [&](const char* path) {
    return TemplateManager::Instance()
        .Get(path)
        ->Root()
        .GetComponentInChildren<eng::MeshRenderer>(true)
        ->color;
  };
  const eng::Color dark =
      Only(EntityType::EnemySoldier2)->GetComponentInChildren<eng::MeshRenderer>()->color;
  EXPECT_LT(dark.r, original("Prefabs/Character/EnemySoldier").r);
  eng::MeshRenderer* friendPart =
      Only(EntityType::Friend)->GetComponentInChildren<eng::MeshRenderer>();
  const std::string texture = friendPart->texture;
  EXPECT_EQ(friendPart->color, original("Prefabs/Character/Friend"));
  EXPECT_FALSE(MaterialHelper::Queue().empty());
  MaterialHelper::DoChange();
  EXPECT_NE(friendPart->color, original("Prefabs/Character/Friend"));
  EXPECT_EQ(friendPart->texture, texture);  // the swap keeps the renderer's own texture
  EXPECT_TRUE(MaterialHelper::Queue().empty());
}

TEST_F(LevelBuild, ThePlayerRidesInHisHelicopterBesideACrewmanKneelingToAim) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  Build(R"([{"type": 4}, {"type": 6, "spawnPosition": {"x": 0, "y": 3000, "z": 0}}])");
  eng::SceneObject* helicopter = Only(EntityType::PlayerHelicopter);
  ASSERT_NE(helicopter, nullptr);
  EXPECT_EQ(PlayerHealth::Instance()->Owner().Parent(), helicopter);
  auto* crewman = helicopter->GetComponentInChildren<CharacterAnimationController>();
  ASSERT_NE(crewman, nullptr) << "the helicopter carries a figure with a soldier's body";
  Step(10);  // the machine takes a request over two frames
  EXPECT_EQ(crewman->CurrentStateEnum(), CharacterAnimationController::EnemyStateEnum::Crouch);
  const auto* body = crewman->GetComponentInChildren<eng::Animation>();
  ASSERT_NE(body, nullptr);
  EXPECT_TRUE(body->IsPlaying("Enemy_M_assaulthide_crouch_01")) << "the kneeling clip";
}

TEST_F(LevelBuild, AnEntityThatCannotBeMadeIsLeftOutAndTheRestStands) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  std::vector<JsonLevelEntity> entities(3);
  entities[1].type = static_cast<EntityType>(42);  // a record made in code can hold any number
  mustKillBefore = Mission().TotalEnemyNum();
  Level().LoadOldLevelEntities(entities);
  EXPECT_EQ(Level().GetEntities(EntityType::EnemySoldier).size(), 2u);
  EXPECT_EQ(Level().eventsAI.size(), 2u);
  EXPECT_EQ(AddedMustKills(), 2);
  EXPECT_TRUE(LoggedError("level entity of unknown type 42 left out"));
}

TEST_F(LevelBuild, EveryScriptedEntityTakesItsRecordFromTheActorItsTemplateCarries) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  Build(R"([{"type": 0}, {"type": 1}, {"type": 2}, {"type": 3}, {"type": 7}, {"type": 8},
            {"type": 15}])");
  EXPECT_EQ(Level().eventsAI.size(), 7u);  // the build's own list: these seven alone
  for (EntityType type : {EntityType::EnemySoldier, EntityType::EnemyRPG, EntityType::Hostage,
                          EntityType::Friend, EntityType::EnemySoldier2})
    EXPECT_NE(Record(type), nullptr) << static_cast<int>(type);
  EXPECT_FALSE(LoggedError("carries no scripted actor"));
}

// A template that lost its actor could never die for the mission: the entity is left out and
// the template named, and the level builds on.
TEST_F(LevelBuild, AnEntityWhoseTemplateLostItsActorIsLeftOutAndNamed) {
  ASSERT_TRUE(ReachMenus());
  ASSERT_TRUE(EnterFree(kLevel));
  TemplateManager& templates = TemplateManager::Instance();
  templates.templates["Prefabs/Character/Enemy_RPG"] = templates.Get("Prefabs/Scene/barrel01");
  Build(R"([{"type": 3}, {"type": 15}])");
  EXPECT_TRUE(Level().GetEntities(EntityType::EnemyRPG).empty());
  EXPECT_NE(Only(EntityType::EnemySoldier2), nullptr);
  EXPECT_EQ(AddedMustKills(), 1);
  EXPECT_TRUE(LoggedError(
      "level entity of type 3: template 'Prefabs/Character/Enemy_RPG' carries no scripted actor; "
      "left out"));
}

}  // namespace
}  // namespace qJ::test
