// The booster button base: the count on its label, a use that starts the cool-down, the buy
// request at 0 and a purchase of three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "player/grenade/BoosterController.h"
#include "tests/support/EngineTest.h"

namespace qJ::test {
namespace {

constexpr float kCooldown = 2.0f;  // real seconds

// A booster kept in memory, recording what the base asks of it.
class CountedBooster : public BoosterController {
 public:
  int count = 0;
  std::vector<std::string> calls;
  int GetBoosterNum() const override { return count; }
  void SetBoosterNum(int value) override { count = value; }
  float CooldownDuration() const override { return kCooldown; }
  void FinishedBooster() override { calls.push_back("finished"); }
  void ShowBuyBoosterWin() override { calls.push_back("buy"); }
};

class BoosterControllerTest : public eng::test::EngineTest {
 protected:
  CountedBooster& Button(int count) {
    eng::SceneObject& root = world.CreateObject("Booster");
    auto& b = root.AddComponent<CountedBooster>();
    b.count = count;
    b.lbNum = &world.CreateObject("Num", &root).AddComponent<eng::UILabel>();
    b.addSign = &world.CreateObject("Add", &root);
    eng::SceneObject& cool = world.CreateObject("Cool", &root);
    b.cooldownSprite = &cool.AddComponent<eng::UISprite>();
    cool.SetActive(false);
    Step();
    return b;
  }
  // Steps real time only (the cool-down runs on real seconds), in frames shorter than one of its
  // steps: a step never ends before the next frame.
  void RealSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f), 0.0f, kFrame); }
  static constexpr float kFrame = 0.004f;
};

TEST_F(BoosterControllerTest, AUseSpendsOneAndCoolsDownOnRealTime) {
  CountedBooster& b = Button(2);
  EXPECT_EQ(b.lbNum->Text(), "2");
  EXPECT_FALSE(b.addSign->ActiveSelf());

  b.Click();
  EXPECT_EQ(b.count, 1);
  EXPECT_TRUE(b.cooldownSprite->Owner().ActiveSelf());
  EXPECT_FLOAT_EQ(b.cooldownSprite->FillAmount(), 1.0f);
  b.Click();
  EXPECT_EQ(b.count, 1) << "clicks during the cool-down are ignored";

  RealSeconds(kCooldown / 2);
  EXPECT_NEAR(b.cooldownSprite->FillAmount(), 0.5f, 0.05f);
  EXPECT_TRUE(b.calls.empty());
  RealSeconds(kCooldown / 2 + 0.2f);
  EXPECT_FALSE(b.cooldownSprite->Owner().ActiveSelf());
  EXPECT_EQ(b.lbNum->Text(), "1");
  EXPECT_EQ(b.calls, (std::vector<std::string>{"finished"}));
}

TEST_F(BoosterControllerTest, AtZeroAClickAsksToBuyAndAPurchaseAddsThree) {
  CountedBooster& b = Button(0);
  EXPECT_TRUE(b.addSign->ActiveSelf());
  b.Click();
  EXPECT_EQ(b.count, 0);
  EXPECT_EQ(b.calls, (std::vector<std::string>{"buy"}));
  EXPECT_FALSE(b.cooldownSprite->Owner().ActiveSelf());

  b.BuyBooster();
  EXPECT_EQ(b.count, 3);
  EXPECT_EQ(b.lbNum->Text(), "3");
  EXPECT_FALSE(b.addSign->ActiveSelf());
}

}  // namespace
}  // namespace qJ::test
