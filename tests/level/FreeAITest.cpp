// Wave bots: the bot's states driven by the player's distance, the wave's ready call, hits and
// death; the cover points they take; and the manager that readies a wave and picks attackers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "level/LevelLoader.h"
#include "level/wave/EnemyPool.h"
#include "level/wave/FreeAI.h"
#include "level/wave/FreeAIManager.h"
#include "level/wave/HidePoints.h"
#include "player/health/EnemyHealth.h"
#include "player/motor/PlayerMotor.h"
#include "tests/level/ActorFixture.h"
#include "tests/level/StoredTemplate.h"

namespace qJ::test {
namespace {

using State = FreeAI::State;

class WaveBots : public ActorFixture {
 protected:
  WaveBots() {
    // A fixed seed makes the random choices of cover and timing the same on every run.
    eng::Random::InitState(3);
    player = &world.CreateObject("Player");
    player->AddComponent<PlayerMotor>();
    // Far enough away that neither the attack range nor the escape distance applies until a test
    // moves the player.
    PlayerAt(100.0f);
  }
  // Cover points along +x from the bot's spot at these distances (the first is the root).
  HidePoints& Cover(const std::vector<float>& distances) {
    // The list must not be empty, since its first distance places the root, itself a cover point.
    // Cover({1, 2, 3}) gives the root at 1, Point1 at 2 and Point2 at 3. The component is added
    // last, when the points are already in place.
    eng::SceneObject& root = world.CreateObject("HidePoints");
    root.SetPosition({distances.front(), 0.0f, 0.0f});
    for (std::size_t i = 1; i < distances.size(); ++i)
      world.CreateObject("Point" + std::to_string(i), &root)
          .SetPosition({distances[i], 0.0f, 0.0f});
    return root.AddComponent<HidePoints>();
  }
  // Hit points and the tracing actor are added before the bot that works with them. The map keeps
  // plain pointers: an entry outlives its destroyed bot until another of the same name replaces
  // it.
  FreeAI& Bot(const std::string& name = "Bot") {
    eng::SceneObject& object = world.CreateObject(name);
    object.AddComponent<EnemyHealth>();
    auto& actor = object.AddComponent<TracingActor>();
    actor.trace = &trace;
    actors[name] = &actor;
    return object.AddComponent<FreeAI>();
  }
  void PlayerAt(float x) { player->SetPosition({x, 0.0f, 0.0f}); }
  bool Traced(const std::string& word) const {
    return std::find(trace.begin(), trace.end(), word) != trace.end();
  }
  // Steps until the bot is in that state, at most `seconds` game seconds.
  bool Reaches(const FreeAI& bot, State state, float seconds) {
    // The division is cut to whole steps, and one more is added so that the limit is not missed by
    // a fraction of a step.
    return StepUntil([&] { return bot.CurrentState() == state; },
                     static_cast<int>(seconds / kDelta) + 1, kDelta);
  }

  eng::SceneObject* player = nullptr;
  std::map<std::string, TracingActor*> actors;
};

TEST_F(WaveBots, StatesFollowTheWaveThePlayerAndTheHits) {
  // At 3 units the player is within attack range, at 1 within the escape distance, at 100 outside
  // both. The limits are upper bounds, so a random wait may end sooner.
  struct Case {
    const char* name;
    float playerX;                        // the bot stands at 0
    std::function<void(FreeAI&)> before;  // after the first frame
    State reached;
    float within;        // game seconds
    const char* action;  // what the soldier was told on the way
  } cases[] = {
      {"a calm bot walks to cover", 100, nullptr, State::Moving, 2.2f, "Walk"},
      {"a ready bot runs", 100, [](FreeAI& b) { b.ReadyAttack(); }, State::Moving, 0.5f, "Run"},
      {"a ready bot near the player attacks", 3, [](FreeAI& b) { b.ReadyAttack(); }, State::Attack,
       1.5f, "Attack"},
      {"a hit sends it into attack", 100, [](FreeAI& b) { b.Attack(); }, State::Attack, 0.5f,
       "Attack"},
      {"a calm bot escapes by walking", 1, nullptr, State::Moving, 0.7f, "Walk"},
      {"an attacking bot escapes firing", 1, [](FreeAI& b) { b.ReadyAttack(), b.Attack(); },
       State::Moving, 1.0f, "RunAndAttack"},
      {"death stops it", 100, [](FreeAI& b) { b.Dead(); }, State::Dead, 0.5f, "WalkEnd"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    trace.clear();
    Cover({5, 6, 7, 8, 9, 10, 11, 12});
    FreeAI& bot = Bot();
    PlayerAt(c.playerX);
    // The bot has no state machine before its first frame, and an attack ordered earlier would be
    // lost.
    Frames(1);
    if (c.before) c.before(bot);
    EXPECT_TRUE(Reaches(bot, c.reached, c.within)) << Joined();
    EXPECT_TRUE(Traced(c.action)) << Joined();
    world.Destroy(&bot.Owner());
    // The instance is reached through a static accessor, so the old set has to go before the next
    // case builds its own.
    world.Destroy(&HidePoints::Instance()->Owner());
    Frames(1);
  }
}

TEST_F(WaveBots, ACalmBotNeverAttacksUntilTheWaveIsReady) {
  Cover({5, 6, 7, 8});
  FreeAI& bot = Bot();
  PlayerAt(3.0f);  // within the attack range, outside the escape distance
  // Showing that something does not happen needs a long run: 20 game seconds, in which the bot
  // must also have walked.
  Frames(static_cast<int>(20.0f / kDelta));
  EXPECT_FALSE(Traced("Attack")) << Joined();
  EXPECT_TRUE(Traced("Walk"));
  bot.ReadyAttack();
  EXPECT_TRUE(Reaches(bot, State::Attack, 3.0f)) << Joined();
}

TEST_F(WaveBots, AnArrivedBotIdlesOrAttacksAgainAndKeepsCycling) {
  Cover({5, 6, 7, 8});
  FreeAI& bot = Bot();
  Frames(1);
  bot.ReadyAttack();
  ASSERT_TRUE(Reaches(bot, State::Moving, 0.5f));
  // The tracing actor is told it has arrived, which lets the bot leave Moving without travelling
  // the distance.
  actors["Bot"]->arrived = true;
  ASSERT_TRUE(Reaches(bot, State::Idle, 1.0f));
  EXPECT_EQ(trace.back(), "Crouch") << "a ready bot crouches in cover";
  bot.Attack();
  ASSERT_TRUE(Reaches(bot, State::Attack, 0.5f));
  // 5 to 10 s of fire, then fresh cover, then fire again on arrival.
  ASSERT_TRUE(Reaches(bot, State::Moving, 10.5f));
  // Still in attack from the earlier call, so this arrival leads to fire and not to Idle as the
  // first one did.
  actors["Bot"]->arrived = true;
  EXPECT_TRUE(Reaches(bot, State::Attack, 1.0f)) << Joined();
}

TEST_F(WaveBots, WithEveryPointTakenABotHoldsItsGround) {
  HidePoints& cover = Cover({5});
  FreeAI& first = Bot("First");
  FreeAI& second = Bot("Second");
  Frames(1);
  first.ReadyAttack();
  second.ReadyAttack();
  Frames(4);
  EXPECT_EQ(cover.FreeCount(), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "Run"), 1) << "only one bot found a point";
  // Which bot gets the single point is left open. HeldBy answers below 0 for a soldier without a
  // point, so the one that stayed is found from it.
  const FreeAI& stayed = cover.HeldBy(first.Owner()) >= 0 ? second : first;
  EXPECT_TRUE(Reaches(stayed, State::Idle, 1.0f)) << Joined();
}

TEST_F(WaveBots, ABotBeforeItsFirstFrameOnlyRemembersTheReadyCall) {
  Cover({5, 6});
  FreeAI& bot = Bot();
  bot.Attack();
  bot.ReadyAttack();
  EXPECT_FALSE(bot.isAttack) << "no machine yet to attack with";
  EXPECT_TRUE(bot.isReadyAttack);
  Frames(2);
  EXPECT_EQ(bot.CurrentState(), State::Idle);
  EXPECT_TRUE(Traced("Crouch"));
  EXPECT_TRUE(Reaches(bot, State::Moving, 2.2f));
  // Running instead of walking shows that the ready call made before the first frame was kept.
  EXPECT_TRUE(Traced("Run"));
}

TEST_F(WaveBots, HitPointsReachTheBot) {
  Cover({5, 6});
  FreeAI& bot = Bot();
  Frames(1);
  auto* health = bot.Owner().GetComponent<EnemyHealth>();
  ASSERT_TRUE(health->onInjured && health->onDead);
  // The callback is called directly, so this checks the link from hit points to bot without any
  // damage sums.
  health->onInjured();
  EXPECT_TRUE(bot.isAttack);
  health->onDead();
  EXPECT_TRUE(bot.IsDead());
  EXPECT_TRUE(Reaches(bot, State::Dead, 1.0f)) << Joined();
}

TEST_F(WaveBots, CoverIsOneOfTheFourNearestFreePoints) {
  HidePoints& cover = Cover({1, 2, 3, 4, 5, 6});
  eng::SceneObject& soldier = world.CreateObject("Soldier");
  std::map<std::string, int> picks;
  for (int i = 0; i < 400; ++i) {
    // A soldier asking for the first time, with all six points free.
    cover.cacheIdx.clear();
    // Both the soldier's remembered point and the taken marks are cleared; with only one of them
    // reset the next draw would not start from six free points.
    cover.isOccupied.assign(cover.points.size(), false);
    eng::SceneObject* point = cover.GetRandomClosestPoint(soldier);
    ASSERT_TRUE(point);
    ++picks[point->Name()];
    EXPECT_EQ(cover.FreeCount(), 5);
  }
  EXPECT_EQ(picks.size(), 4u);
  EXPECT_FALSE(picks.contains("Point4") || picks.contains("Point5"));
  // An even spread of 400 draws over 4 points is about 100 each, so 60 leaves room for chance but
  // catches a strong bias.
  for (const auto& [name, count] : picks) EXPECT_GT(count, 60) << name;
  for (int i = 0; i < 20; ++i) {
    // Read before the next request, which moves the soldier to another point and changes what
    // HeldBy answers.
    const eng::SceneObject* standing =
        cover.points[static_cast<std::size_t>(cover.HeldBy(soldier))].Get();
    EXPECT_NE(cover.GetRandomClosestPoint(soldier), standing) << "never the point it stands on";
    EXPECT_EQ(cover.FreeCount(), 5) << "the point it left is free again";
  }
}

TEST_F(WaveBots, ADeadBotsPointStaysTakenAndAFullSetAnswersNone) {
  HidePoints& cover = Cover({1, 2});
  eng::SceneObject& a = world.CreateObject("A");
  eng::SceneObject* b = &world.CreateObject("B");
  ASSERT_TRUE(cover.GetRandomClosestPoint(a));
  ASSERT_TRUE(cover.GetRandomClosestPoint(*b));
  // Two points for two soldiers leave none free, so the next request has to fail without giving up
  // the point already held.
  const int heldByA = cover.HeldBy(a);
  EXPECT_EQ(cover.GetRandomClosestPoint(a), nullptr);
  EXPECT_EQ(cover.HeldBy(a), heldByA) << "with none free it keeps its own";
  world.Destroy(b);
  Frames(1);
  EXPECT_EQ(cover.GetRandomClosestPoint(a), nullptr) << "the dead soldier's point stays taken";
}

TEST_F(WaveBots, TheManagerReadiesAWaveOnceAndPicksTheFirstLivingBot) {
  Cover({5, 6, 7, 8, 9});
  FreeAIManager& bots = FreeAIManager::Instance();
  EXPECT_EQ(world.GetService<IFreeAIManager>(), &bots) << "the hit points' seam";
  FreeAI& first = Bot("First");
  FreeAI& second = Bot("Second");
  bots.AddAI(first);
  bots.AddAI(second);
  // The bots need their first frame here: the attack handed on below would otherwise be ignored by
  // a bot without a machine.
  Frames(1);
  bots.ReadyAttack();
  EXPECT_TRUE(first.isReadyAttack && second.isReadyAttack);
  // Cleared by hand, so a second call that still acted would show by setting it again.
  first.isReadyAttack = false;
  bots.ReadyAttack();
  EXPECT_FALSE(first.isReadyAttack) << "a second call in the wave does nothing";
  first.Dead();  // hands the attack on
  EXPECT_TRUE(second.isAttack);
  bots.Clear();
  EXPECT_TRUE(bots.list.empty());
  // No frame is needed for this one, as a ready call is remembered even before the machine exists.
  FreeAI& third = Bot("Third");
  bots.AddAI(third);
  bots.ReadyAttack();
  EXPECT_TRUE(third.isReadyAttack) << "after Clear it acts again";
}

TEST_F(WaveBots, ThePoolHandsBackFreedSoldiersOldestFirstAndBuildsOnlyWhenEmpty) {
  // The templates are held until the end of the test because the pool builds from them up to its
  // last request.
  std::vector<std::unique_ptr<StoredTemplate>> looks;
  for (int look = 0; look < LevelLoader::kRiflemanLooks; ++look)
    looks.push_back(std::make_unique<StoredTemplate>(
        world,
        std::string(LevelLoader::kTemplateFolder) + LevelLoader::kRifleman + std::to_string(look),
        [](eng::SceneObject&) {}));
  EnemyPool& pool = world.CreateObject("EnemyPool").AddComponent<EnemyPool>();
  ASSERT_EQ(EnemyPool::Instance(), &pool);
  const eng::Quaternion turned = eng::Quaternion::Euler({0.0f, 90.0f, 0.0f});
  std::set<std::string> built;
  // Nothing is freed in this loop, so each request finds the pool empty and builds. Forty builds
  // must bring up every look at least once.
  for (int i = 0; i < 40; ++i) {
    eng::SceneObject* soldier = pool.Obtain({1.0f, 2.0f, 3.0f}, turned);
    ASSERT_TRUE(soldier) << "an empty pool builds one";
    built.insert(soldier->Name());
  }
  EXPECT_EQ(built.size(), static_cast<std::size_t>(LevelLoader::kRiflemanLooks)) << "every look";

  eng::SceneObject* first = pool.Obtain({}, eng::Quaternion());
  eng::SceneObject* second = pool.Obtain({}, eng::Quaternion());
  first->SetPosition({4.0f, 5.0f, 6.0f});
  pool.Free(*first);
  pool.Free(*second);
  EXPECT_EQ(first->Position().x, EnemyPool::kParkedX);
  EXPECT_EQ(first->Position().y, 5.0f) << "parked off the map at its own height";
  EXPECT_EQ(first->Position().z, 6.0f);
  EXPECT_EQ(pool.Obtain({7.0f, 0.0f, 0.0f}, turned), first) << "the oldest freed comes back";
  EXPECT_EQ(first->Position().x, 7.0f);
  EXPECT_LT(eng::Quaternion::Angle(first->Rotation(), turned), 0.01f);
  // The handle does not keep the soldier alive; it turns empty when he is gone, which confirms
  // that the pool's waiting entry is stale.
  const eng::Handle<eng::SceneObject> waiting(second);
  world.Destroy(second);
  Frames(1);
  ASSERT_FALSE(waiting);
  // The destroyed soldier was the only one waiting, so the pool has to drop his entry and build a
  // new soldier.
  eng::SceneObject* fresh = pool.Obtain({}, eng::Quaternion());
  EXPECT_TRUE(fresh && fresh != first) << "a soldier destroyed while it waited is skipped";
  EXPECT_TRUE(pool.freeList.empty());
}

}  // namespace
}  // namespace qJ::test
