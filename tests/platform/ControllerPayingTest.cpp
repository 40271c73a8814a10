// The paying operations: a spend that can be paid changes the balance, redraws and reports; one
// that cannot changes nothing, asks the loaded scene's screen manager for its dialog and answers
// false, so the caller grants nothing.
#include <functional>

#include "data/tables/PMConfigReader.h"
#include "platform/analytics/SkarrowAgent.h"
#include "tests/platform/ControllerFixture.h"

namespace Database::test {
namespace {

using Opened = RecordingScreens::Opened;
using PMConfig::PMConfigReader;

// Prices and limits come from the tables, so the expectations below follow a change in the data.
const PMConfigReader& Tables() { return PMConfigReader::Instance(); }

enum class Op { Cash, Gold, Energy };

// The balance is set first, then num is applied: negative spends, positive grants. A refused row
// has after equal to balance.
struct ChangeCase {
  const char* what;
  Op op;
  int balance;
  int num;
  bool paid;
  int after;
  std::vector<std::string> dialog;  // key then messages; empty: no dialog
};

TEST_F(ControllerTest, AChangeIsPaidWhenTheBalanceCoversItElseTheDialogOpensAndNothingChanges) {
  const ChangeCase cases[] = {
      {"cash short", Op::Cash, 100, -150, false, 100, {"nocurrencypanel", "cash", "50"}},
      {"cash exact", Op::Cash, 100, -100, true, 0, {}},
      {"cash grant", Op::Cash, 100, 250, true, 350, {}},
      {"cash grant of 0", Op::Cash, 100, 0, true, 100, {}},
      {"gold short", Op::Gold, 7, -20, false, 7, {"nocurrencypanel", "gold", "13"}},
      {"gold exact", Op::Gold, 20, -20, true, 0, {}},
      {"energy short", Op::Energy, 3, -5, false, 3, {"energypanel"}},
      {"energy grant above full", Op::Energy, 30, 10, true, 40, {}},
      {"energy spend", Op::Energy, 30, -6, true, 24, {}},
  };
  // The controller and model are shared by the rows, so each row sets its own balance before the
  // call.
  GXController& c = Controller();
  for (const ChangeCase& t : cases) {
    screens->opened.clear();
    bool paid = false;
    int after = 0;
    switch (t.op) {
      case Op::Cash:
        Model().SetCash(t.balance);
        paid = c.ChangeCash(t.num, "Test");
        after = Model().Cash();
        break;
      case Op::Gold:
        Model().SetGold(t.balance);
        paid = c.ChangeGold(t.num, {}, "Test");
        after = Model().Gold();
        break;
      case Op::Energy:
        Model().SetEnergy(t.balance);
        paid = c.ChangeEnergy(t.num, false);
        after = Model().Energy();
        break;
    }
    EXPECT_EQ(paid, t.paid) << t.what;
    EXPECT_EQ(after, t.after) << t.what;
    // A row without a dialog must open no screen at all, which covers exact payments and grants.
    if (t.dialog.empty()) {
      EXPECT_TRUE(screens->opened.empty()) << t.what;
      continue;
    }
    // The message carries what is missing, not the price: 100 cash against 150 asks for "50", and
    // 7 gold against 20 asks for "13". For energy the list holds only the key, so the message
    // range is empty. The false stands for the menu scene.
    const Opened expected{false, t.dialog[0], {t.dialog.begin() + 1, t.dialog.end()}};
    EXPECT_EQ(screens->opened, std::vector<Opened>{expected}) << t.what;
  }
}

TEST_F(ControllerTest, TheDialogOpensOnThePlaySceneManagerWhileALevelIsLoaded) {
  GXController& c = Controller();
  // The controller was made in the menu scene, so the manager has to be chosen when the dialog
  // opens, not when the controller is created.
  EnterPlayScene();
  Model().SetGold(0);
  Model().SetEnergy(0);
  EXPECT_FALSE(c.ChangeGold(-1));
  EXPECT_FALSE(c.ChangeEnergy(-1));
  // Both balances are 0, so a spend of 1 gold is short by exactly "1", while the energy panel gets
  // no message.
  EXPECT_EQ(screens->opened, (std::vector<Opened>{{true, "nocurrencypanel", {"gold", "1"}}, {true, "energypanel", {}}}));
}

TEST_F(ControllerTest, AGoldShortfallRunsTheCallersListenerBeforeTheDialog) {
  GXController& c = Controller();
  Model().SetGold(5);
  // 5 gold cannot pay 6. The listener and the dialog write to the same journal, which makes their
  // order visible.
  EXPECT_FALSE(c.ChangeGold(-6, [this] { journal.push_back("listener"); }, "Test"));
  EXPECT_EQ(journal, (std::vector<std::string>{"listener", "open nocurrencypanel"}));
  journal.clear();
  EXPECT_TRUE(c.ChangeGold(-5, [this] { journal.push_back("listener"); }, "Test"));
  // The journal was cleared after the refusal, so this count covers only the paid spend, where the
  // listener must stay silent.
  EXPECT_EQ(screens->Count("listener"), 0);
}

// The top bar is redrawn at once for a spend; a grant's change label redraws it when it lands.
TEST_F(ControllerTest, SpendsRedrawAtOnceAndGrantsLeaveTheRedrawToTheirChangeLabel) {
  // The expected journal is compared entry by entry, so the order of label and redraw counts as
  // well as their presence.
  struct Case {
    bool effectLayer;
    Op op;
    int num;
    bool forceRefresh;
    std::vector<std::string> journal;
  };
  // Cash and gold spends float the label first and then redraw; energy redraws first. Without an
  // effect layer no label can land later, so a grant redraws by itself. The forced energy grant
  // redraws at once although it has a label.
  const Case cases[] = {
      {true, Op::Cash, -10, false, {"float cash -10", "top bar"}},
      {true, Op::Cash, 10, false, {"float cash 10"}},
      {false, Op::Cash, 10, false, {"top bar"}},
      {true, Op::Gold, -1, false, {"float gold -1", "top bar"}},
      {true, Op::Energy, -1, false, {"top bar", "float energy -1"}},
      {true, Op::Energy, 1, false, {"float energy 1"}},
      {true, Op::Energy, 1, true, {"top bar", "float energy 1"}},
      {false, Op::Energy, 1, false, {"top bar"}},
  };
  GXController& c = Controller();
  for (const Case& t : cases) {
    Model().SetCash(100);
    Model().SetGold(100);
    Model().SetEnergy(10);
    screens->effectLayer = t.effectLayer;
    // Cleared after the setters, so only entries made by the operation itself are compared.
    journal.clear();
    const bool paid = t.op == Op::Cash   ? c.ChangeCash(t.num, "Test")
                      : t.op == Op::Gold ? c.ChangeGold(t.num, {}, "Test")
                                         : c.ChangeEnergy(t.num, t.forceRefresh);
    EXPECT_TRUE(paid);
    EXPECT_EQ(journal, t.journal) << "effects " << t.effectLayer << " num " << t.num;
  }
}

TEST_F(ControllerTest, SpendsWithAReasonAreReportedButNotDeliveredWhileAnalyticsIsOff) {
  UsePhone();
  GXController& c = Controller();
  Model().SetUnlockLevelNum(4);
  Model().SetCash(1000);
  Model().SetGold(100);
  // Events recorded during the setup must not shift the indexes used below.
  events.clear();
  EXPECT_TRUE(c.ChangeCash(-100, "Buy:Weapon_2"));
  EXPECT_TRUE(c.ChangeGold(-10, {}, "Spin"));
  // An empty reason is charged but not reported. The grant and the refused spend that follow are
  // not reported either, so five calls leave two events.
  EXPECT_TRUE(c.ChangeCash(-100, ""));
  EXPECT_TRUE(c.ChangeCash(100, "DailyEvent"));
  EXPECT_FALSE(c.ChangeGold(-1000, {}, "Spin"));
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"Coins_Consume", "Gems_Consume"}));
  // The level is the unlocked level number set above, sent as text, and the type is the caller's
  // reason.
  EXPECT_EQ(events[0].parameters, (vq::SDK::HostStringMap{{"level", "4"}, {"type", "Buy:Weapon_2"}}));
  EXPECT_EQ(events[1].parameters, (vq::SDK::HostStringMap{{"level", "4"}, {"type", "Spin"}}));
  EXPECT_EQ(host->CountOf("logEvent"), 0u) << "the analytics switch is off";

  qJ::SkarrowAgent::Instance().enabled = true;
  EXPECT_TRUE(c.ChangeCash(-1, "Test"));
  // Exactly one: the two events built while the switch was off are not sent later.
  ASSERT_EQ(host->CountOf("logEvent"), 1u);
  EXPECT_EQ(host->CallsOf("logEvent")[0].args[0], vq::SDK::HostArg{std::string("Coins_Consume")});
}

// Each paying operation, paid and not: what it charges, what it grants and which dialog opens.
struct PayCase {
  // Arrange sets the balances, pay runs one operation, and check reads the model afterwards. The
  // text given to check is the row's label, so a failure inside a lambda still names its row.
  const char* what;
  std::function<void(GXModel&)> arrange;
  std::function<bool(GXController&)> pay;
  bool paid;
  std::function<void(GXModel&, const char*)> check;
  const char* dialog;  // key, or none
};

TEST_F(ControllerTest, EveryPayingOperationPaysAndGrantsOrRefusesWithItsDialog) {
  // Many lambdas below capture these locals by reference, so they have to live until the loop has
  // run.
  const auto& global = Tables().exGlobal;
  const int energyPrice = Tables().prop.Energy()->NumCurrency;
  const int trainPrice = Tables().prop.FreeTrain()->NumCurrency;
  // The two weapon rows depend on their order: the first unlocks and equips Weapon_2, and the
  // second expects it to be still equipped after Weapon_3 is refused.
  const PMConfig::WeaponBean& rifle = *Tables().weapon.GetBean("Weapon_2");
  const PMConfig::WeaponBean& dearRifle = *Tables().weapon.GetBean("Weapon_3");
  const PMConfig::PropBean& grenades = *Tables().prop.Grenade();
  // A bought energy refill sets the balance to this number instead of adding to it: the first row
  // starts 5 above it and must end exactly on it.
  const int fullEnergy = global.NumFullEnergy(false);
  const PayCase cases[] = {
      {"energy bought", [&](GXModel& m) { m.SetGold(energyPrice); m.SetEnergy(fullEnergy + 5); },
       [](GXController& c) { return c.BuyEnergy(); }, true,
       [&](GXModel& m, const char* w) { EXPECT_EQ(m.Gold(), 0) << w; EXPECT_EQ(m.Energy(), fullEnergy) << w; }, nullptr},
      {"energy too dear", [&](GXModel& m) { m.SetGold(energyPrice - 1); m.SetEnergy(2); },
       [](GXController& c) { return c.BuyEnergy(); }, false,
       [&](GXModel& m, const char* w) { EXPECT_EQ(m.Gold(), energyPrice - 1) << w; EXPECT_EQ(m.Energy(), 2) << w; },
       "nocurrencypanel"},
      {"trainings bought", [&](GXModel& m) { m.SetGold(trainPrice + 1); m.FreeHPManager().SetRemainNum(0); },
       [](GXController& c) { return c.BuyFreeTrain(); }, true,
       [&](GXModel& m, const char* w) { EXPECT_EQ(m.Gold(), 1) << w; EXPECT_EQ(m.FreeTrainNum(), global.MaxFreeTraining()) << w; },
       nullptr},
      {"trainings too dear", [&](GXModel& m) { m.SetGold(0); m.FreeHPManager().SetRemainNum(0); },
       [](GXController& c) { return c.BuyFreeTrain(); }, false,
       [&](GXModel& m, const char* w) { EXPECT_EQ(m.FreeTrainNum(), 0) << w; }, "nocurrencypanel"},
      {"free training used", [](GXModel& m) { m.FreeHPManager().SetRemainNum(1); },
       [](GXController& c) { return c.UseFreeHPUpgrade(); }, true,
       [](GXModel& m, const char* w) { EXPECT_EQ(m.FreeTrainNum(), 0) << w; }, nullptr},
      {"no free training left", [](GXModel& m) { m.FreeHPManager().SetRemainNum(0); },
       [](GXController& c) { return c.UseFreeHPUpgrade(); }, false,
       [](GXModel& m, const char* w) { EXPECT_EQ(m.FreeTrainNum(), 0) << w; }, nullptr},
      {"weapon unlocked", [&](GXModel& m) { m.SetGold(rifle.UnlockGold); },
       [&](GXController& c) { return c.UnlockWeapon(rifle); }, true,
       [&](GXModel& m, const char* w) {
         EXPECT_TRUE(m.Weapon().IsBought(rifle.StringID)) << w;
         // Unlocking also equips the weapon, with no separate call.
         EXPECT_EQ(m.Weapon().MachineGunEuip(), rifle.StringID) << w;
         EXPECT_EQ(m.Gold(), 0) << w;
       },
       nullptr},
      {"weapon too dear", [&](GXModel& m) { m.SetGold(dearRifle.UnlockGold - 1); },
       [&](GXController& c) { return c.UnlockWeapon(dearRifle); }, false,
       [&](GXModel& m, const char* w) {
         EXPECT_FALSE(m.Weapon().IsBought(dearRifle.StringID)) << w;
         // Left by the row before; a refusal must not change what is equipped.
         EXPECT_EQ(m.Weapon().MachineGunEuip(), rifle.StringID) << w;
       },
       "nocurrencypanel"},
      {"gold spin", [](GXModel& m) { m.SetGold(1000); m.SetSpinWithGoldNum(2); m.OneShot().SetSpinTotNum(5); },
       [](GXController& c) { return c.SpinWithGold(); }, true,
       [&](GXModel& m, const char* w) {
         // The counter of gold spins and the total of spins both rise by one, from 2 to 3 and from
         // 5 to 6.
         EXPECT_EQ(m.SpinWithGoldNum(), 3) << w;
         EXPECT_EQ(m.OneShot().SpinTotNum(), 6) << w;
         // The price uses the counter after its increase: with 2 spins made, the third costs three
         // times the unit, cut to a whole number and capped at the maximum.
         EXPECT_EQ(m.Gold(), 1000 - std::min(static_cast<int>(global.GoldCostPerSpin() * 3), global.MaxCostPerSpin())) << w;
       },
       nullptr},
      {"gold spin too dear", [](GXModel& m) { m.SetGold(0); m.SetSpinWithGoldNum(0); },
       [](GXController& c) { return c.SpinWithGold(); }, false,
       [](GXModel& m, const char* w) { EXPECT_EQ(m.SpinWithGoldNum(), 0) << w; }, "nocurrencypanel"},
      {"item for cash", [&](GXModel& m) { m.SetCash(grenades.NumCurrency); m.Props().SetNumGrenade(1); },
       [&](GXController& c) { return c.BuyProps(grenades); }, true,
       [&](GXModel& m, const char* w) { EXPECT_EQ(m.Props().NumGrenade(), 1 + grenades.NumItem) << w; EXPECT_EQ(m.Cash(), 0) << w; },
       nullptr},
      {"item too dear", [&](GXModel& m) { m.SetCash(grenades.NumCurrency - 1); m.Props().SetNumGrenade(1); },
       [&](GXController& c) { return c.BuyProps(grenades); }, false,
       [](GXModel& m, const char* w) { EXPECT_EQ(m.Props().NumGrenade(), 1) << w; }, "nocurrencypanel"},
  };
  GXController& c = Controller();
  for (const PayCase& t : cases) {
    // Dialogs of earlier rows are dropped, so the size check below counts this row's alone.
    screens->opened.clear();
    t.arrange(Model());
    EXPECT_EQ(t.pay(c), t.paid) << t.what;
    t.check(Model(), t.what);
    if (t.dialog) {
      // Stops the test before the index below could read an empty list.
      ASSERT_EQ(screens->opened.size(), 1u) << t.what;
      EXPECT_EQ(screens->opened[0].key, t.dialog) << t.what;
    } else {
      EXPECT_TRUE(screens->opened.empty()) << t.what;
    }
  }
}

TEST_F(ControllerTest, HPTrainingIsPaidInCashThenGoldAndStopsAtTheMaximum) {
  const auto& global = Tables().exGlobal;
  GXController& c = Controller();
  GXModel& m = Model();
  m.SetHP(100);
  // Exactly one cash step, which is the price while the counter stands at 1, so a paid training
  // must leave 0.
  m.SetCash(global.UnitTrainingCash());
  m.SetGold(0);
  m.SetNumHPUpgradeWithGold(1);
  journal.clear();
  EXPECT_TRUE(c.UpgradeHPWithGold());
  EXPECT_EQ(m.Cash(), 0);
  EXPECT_EQ(m.HP(), 100 + global.HPPerTraining());
  EXPECT_EQ(m.NumHPUpgradeWithGold(), 2);
  EXPECT_EQ(screens->Count("sound fx_HP_inc"), 1);

  // Past the cash steps the price is in gold.
  m.SetNumHPUpgradeWithGold(global.MaxTrainingCash() / global.UnitTrainingCash() + 1);
  // Type 1 is the gold price. If the counter above did not reach it, the gold checks below would
  // test the wrong balance.
  ASSERT_EQ(m.GetCostTypeTrainHP(), 1);
  const int goldPrice = m.GetCostTrainHP();
  // One gold short, so the dialog's message must be "1".
  m.SetGold(goldPrice - 1);
  EXPECT_FALSE(c.UpgradeHPWithGold());
  EXPECT_EQ(screens->opened.back().messages, (std::vector<std::string>{"gold", "1"}));
  m.SetGold(goldPrice);
  EXPECT_TRUE(c.UpgradeHPWithGold());
  EXPECT_EQ(m.Gold(), 0);

  m.SetHP(global.MaxHP());
  // Gold is plentiful, so the refusal can only come from the HP limit. It takes no gold and opens
  // no dialog.
  m.SetGold(1000);
  screens->opened.clear();
  EXPECT_FALSE(c.UpgradeHPWithGold()) << "at the maximum";
  EXPECT_EQ(m.Gold(), 1000);
  EXPECT_TRUE(screens->opened.empty());
}

TEST_F(ControllerTest, ItemsGrantByTheirName) {
  const auto& prop = Tables().prop;
  const int maxTrain = Tables().exGlobal.MaxFreeTraining();
  GXController& c = Controller();
  GXModel& m = Model();
  // Enough gold for the purchases below, so that they test what is granted and not the payment.
  m.SetGold(100000);

  // A copy, so changing the amount leaves the shared table as it was.
  PMConfig::PropBean pack = *prop.MedkitGrenade();
  pack.NumItem = 2;
  m.Props().SetNumGrenade(1);
  m.Props().SetNumMedKit(0);
  EXPECT_TRUE(c.BuyProps(pack));
  // The pack adds its amount to both items: 1 + 2 grenades and 0 + 2 medkits.
  EXPECT_EQ(m.Props().NumGrenade(), 3);
  EXPECT_EQ(m.Props().NumMedKit(), 2);

  m.FreeHPManager().SetRemainNum(1);
  EXPECT_TRUE(c.BuyProps(*prop.DoubleTrain()));
  EXPECT_TRUE(m.Props().IsDoubleTrain());
  EXPECT_EQ(m.MaxFreeTrainNum(), 2 * maxTrain);
  // Doubling raises the limit and also adds one normal maximum to what is left, capped at the new
  // limit. With a maximum of 5 and 1 left, that would be min(6, 10) = 6.
  EXPECT_EQ(m.FreeTrainNum(), std::min(1 + maxTrain, 2 * maxTrain));

  EXPECT_TRUE(c.BuyProps(*prop.DoubleEnergy()));
  EXPECT_TRUE(m.Props().IsDoubleEnergy());

  EXPECT_TRUE(c.BuyProps(*prop.AllGun()));
  EXPECT_TRUE(m.Props().IsUnlockAllGun());
  // Neither weapon was unlocked in this test, so they can only count as bought through the item.
  for (const char* weapon : {"Weapon_3", "Weapon_8"}) EXPECT_TRUE(m.Weapon().IsBought(weapon)) << weapon;

  // An item priced in an unknown currency is not sold, without a dialog.
  PMConfig::PropBean odd = *prop.Grenade();
  // The other fields stay those of the real grenade item, so only the currency can cause the
  // refusal.
  odd.CurrencyType = "Gems";
  const int grenades = m.Props().NumGrenade();
  screens->opened.clear();
  EXPECT_FALSE(c.BuyProps(odd));
  EXPECT_EQ(m.Props().NumGrenade(), grenades);
  EXPECT_TRUE(screens->opened.empty());
  // With no dialog to show the refusal, the logged error is its only trace.
  EXPECT_TRUE(LoggedError("neither cash nor gold"));
}

TEST_F(ControllerTest, TheDailyGoldPlanPaysWhatIsCollectableOnceBought) {
  GXController& c = Controller();
  GXModel& m = Model();
  m.SetGold(0);
  events.clear();
  // The claim is refused before anything is reported, as the empty event list shows.
  EXPECT_FALSE(c.ClaimBonus199()) << "not bought";
  EXPECT_TRUE(events.empty());
  // Joins the plan directly on the model, without going through a purchase.
  m.Bonus199().JoinBonus();
  EXPECT_TRUE(c.ClaimBonus199());
  EXPECT_EQ(m.Gold(), m.Bonus199().dailyGoldNum);
  // The claim writes the store itself; otherwise gold and claim state would still be waiting to be
  // saved here.
  EXPECT_FALSE(prefs->HasUnsavedChanges()) << "saved with the claim";
  // The device clock is fixed, so this is the same day: the second claim is refused and the gold
  // stays at one day's amount.
  EXPECT_FALSE(c.ClaimBonus199()) << "nothing more today";
  EXPECT_EQ(m.Gold(), m.Bonus199().dailyGoldNum);
}

}  // namespace
}  // namespace Database::test
