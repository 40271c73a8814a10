// Item, offer, tutorial and text tables: named rows and their own lookups.
#include <gtest/gtest.h>

#include <sstream>

#include "data/tables/FailedText.h"
#include "data/tables/LTOffer.h"
#include "data/tables/PlayingTutor.h"
#include "data/tables/Prop.h"
#include "data/tables/Tutorial.h"

namespace Database::PMConfig {
namespace {

TEST(PropTable, EachGetterFindsItsOwnRow) {
  // The table text is built from kNamedRows itself, with NumItem set to the row's place counted
  // from 1. A getter that finds another getter's row is then given away by its number.
  std::ostringstream text;
  text << "[";
  for (std::size_t i = 0; i < Prop::kNamedRows.size(); ++i)
    text << (i ? "," : "") << R"({"StringID": ")" << Prop::kNamedRows[i] << R"(", "NumItem": )" << i + 1 << "}";
  Prop prop;
  ASSERT_TRUE(prop.LoadText(text.str() + "]"));
  // Ten getters share nine rows: AllGun and Weapon_VIP both answer row 8.
  const std::pair<const PropBean* (Prop::*)() const, int> getters[] = {
      {&Prop::Grenade, 1},      {&Prop::MedKit, 2},      {&Prop::MedkitGrenade, 3},
      {&Prop::Energy, 4},       {&Prop::FreeTrain, 5},   {&Prop::DoubleEnergy, 6},
      {&Prop::DoubleTrain, 7},  {&Prop::AllGun, 8},      {&Prop::Weapon_VIP, 8},
      {&Prop::EasyMode, 9}};
  for (const auto& [getter, item] : getters) {
    const PropBean* row = (prop.*getter)();
    // A missing row has to end the test here, as the next line reads through the pointer.
    ASSERT_NE(row, nullptr) << item;
    EXPECT_EQ(row->NumItem, item);
  }
  EXPECT_EQ(Prop().Grenade(), nullptr) << "an empty table answers none";
}

// The wanted row is written second, so a lookup that merely took the first row would answer 5
// instead of 9.
TEST(LTOfferTable, TheOfferIsRowLTO1) {
  LTOffer offer;
  ASSERT_TRUE(offer.LoadText(R"([{"StringID": "LTO_2", "NumReward3": 5}, {"StringID": "LTO_1", "NumReward3": 9}])"));
  ASSERT_NE(offer.GetLtoBean(), nullptr);
  EXPECT_EQ(offer.GetLtoBean()->NumReward3, 9);
}

TEST(FailedTextTable, FindsTheTextByMissionTypeAndReason) {
  FailedText texts;
  ASSERT_TRUE(texts.LoadText(R"([
    {"StringID": "a", "MissionType": "StopEnemy", "FailedType": "TimesUp", "Text": "first"},
    {"StringID": "b", "MissionType": "StopEnemy", "FailedType": "TimesUp", "Text": "second"},
    {"StringID": "c", "MissionType": "StopEnemy", "FailedType": "EnemyArrivedBombsite", "Text": "bomb"}])"));
  // Rows a and b match equally and the earlier one wins. Row c differs only in its reason, so the
  // mission type alone can't decide.
  EXPECT_EQ(texts.GetFailText("StopEnemy", FailedText::TimesUp), "first");
  EXPECT_EQ(texts.GetFailText("StopEnemy", FailedText::EnemyArrivedBombsite), "bomb");
  // A pair without a row gives an empty text, whether the reason or the mission type is the part
  // that isn't found.
  EXPECT_EQ(texts.GetFailText("StopEnemy", FailedText::PlayerDead), "");
  EXPECT_EQ(texts.GetFailText("KillAllEnemy", FailedText::TimesUp), "");
}

TEST(PlayingTutorTable, FindsStepsAndTheLastHudStepOfALevel) {
  PlayingTutor tutor;
  ASSERT_TRUE(tutor.LoadText(R"([
    {"Level": 1, "Order": 0, "Panel": "gameplaypanel", "Button": "JOYSTICK"},
    {"Level": 1, "Order": 1, "Panel": "pausepanel", "Button": "pause"},
    {"Level": 1, "Order": 2, "Panel": "gameplaypanel", "Button": "JOYSTICK,SHOOT"},
    {"Level": 1, "Order": -1, "Panel": "gameplaypanel", "Button": "hidden"},
    {"Level": 2, "Order": 0, "Panel": "gameplaypanel", "Button": "SHOOT"},
    {"Level": 1, "Order": 1, "Panel": "gameplaypanel", "Button": "duplicate step"}])"));
  // Two rows have level 1 and step 1; the step lookup stops at the earlier one, whatever its
  // panel.
  EXPECT_EQ(tutor.GetTutorBean(1, 1)->Button, "pause") << "the first row with that level and step";
  EXPECT_EQ(tutor.GetTutorBean(2, 1), nullptr);
  // Place in the table decides here, not Order: the row with Order 2 comes earlier and loses to
  // the last gameplaypanel row, whose Order is 1.
  EXPECT_EQ(tutor.GetShowingButton(1)->Button, "duplicate step") << "the later of the matching rows";
  EXPECT_EQ(tutor.GetShowingButton(2)->Button, "SHOOT");
  EXPECT_EQ(tutor.GetShowingButton(3), nullptr);
  // GetBean goes by level, not by position; the row at index 2 would have answered
  // "JOYSTICK,SHOOT".
  EXPECT_EQ(tutor.GetBean(2)->Button, "SHOOT");
}

// Loading sorts the rows by Order. Without that, the row at index 1 would be the one with Order 0
// and Step 1, where GetBean(1) must give Step 2.
TEST(TutorialTable, WrittenOutOfOrderIsLookedUpByOrderAfterSorting) {
  Tutorial tutorial;
  ASSERT_TRUE(tutorial.LoadText(R"([{"Order": 2, "Step": 3}, {"Order": 0, "Step": 1}, {"Order": 1, "Step": 2}])"));
  EXPECT_EQ(tutorial.ListBean()[0].Order, 0);
  EXPECT_EQ(tutorial.ListBean()[2].Order, 2);
  EXPECT_EQ(tutorial.GetBean(1)->Step, 2);
  EXPECT_EQ(tutorial.Count(), 3);
}

}  // namespace
}  // namespace Database::PMConfig
