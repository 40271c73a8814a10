// What the controller fixes at start-up from the player's history: the offer's clock, an
// interrupted tutorial's resume step, the default look sensitivity, and the weak-phone report.
#include "data/tables/PMConfigReader.h"
#include "tests/platform/ControllerFixture.h"

namespace Database::test {
namespace {

// Tests that depend on a player's past call Returning() before Controller(), because the values
// they check are settled while the controller starts.
class ControllerStartUpTest : public ControllerTest {
 protected:
  // A player who has played before: the first-run values are not written again.
  void Returning(int tutorialStep, int unlockedLevels, std::int64_t ltoStart, const char* birthRelease = "1.2.4") {
    prefs->SetInt(GXModel::KEY_IS_NEW_USER, 0);
    prefs->SetInt(GXModel::KEY_TUTORIAL_STEP, tutorialStep);
    prefs->SetInt(GXModel::KEY_UNLOCK_LEVEL_NUM, unlockedLevels);
    prefs->SetString(GXModel::KEY_LTO_START_TIME_TICKS, std::to_string(ltoStart));
    prefs->SetString(GXOneShot::KEY_RELEASE_VERION, birthRelease);
  }
  // kNow is in seconds, so it is scaled to ticks before the epoch's own tick count is added; one
  // second later would be kTicksPerSecond ticks more.
  static constexpr std::int64_t kNowTicks = ModelClock::kEpochTicks + kNow * ModelClock::kTicksPerSecond;
};

// Step 23 with 1 level and step 2 with 7 levels both start the clock, so either kind of progress
// is enough alone; step 22 with 6 levels falls just short of both. The last two rows show that a
// bought offer or a clock already running at 12345 is left as stored.
TEST_F(ControllerStartUpTest, TheOffersClockStartsForPlayersFarEnoughAlong) {
  struct Case {
    int tutorialStep;
    int unlockedLevels;
    std::int64_t before;
    std::int64_t after;
  };
  const Case cases[] = {
      {23, 1, GXModel::kLtoNotStarted, kNowTicks},
      {2, 7, GXModel::kLtoNotStarted, kNowTicks},
      {22, 6, GXModel::kLtoNotStarted, GXModel::kLtoNotStarted},
      {30, 9, GXModel::kLtoBought, GXModel::kLtoBought},
      {30, 9, 12345, 12345},
  };
  for (const Case& c : cases) {
    Returning(c.tutorialStep, c.unlockedLevels, c.before);
    GXController& controller = Controller();
    EXPECT_EQ(controller.model->LtoStartTimeTicks(), c.after) << c.tutorialStep << " / " << c.unlockedLevels;
    // The old controller has to be gone before the next row is written: it saves as it goes, and
    // the next Controller() call must build a new one from the new history.
    world.Destroy(&controller.Owner());
    Step();
  }
}

TEST_F(ControllerStartUpTest, AnInterruptedTutorialResumesAtItsRowsResetStep) {
  const auto& tutorial = PMConfig::PMConfigReader::Instance().tutorial;
  for (const PMConfig::TutorialBean& row : tutorial.ListBean()) {
    Returning(row.Order, 1, GXModel::kLtoNotStarted);
    GXController& controller = Controller();
    // A ResetStep of 0 means the row has no reset. A row with Order 5 and ResetStep 3 would resume
    // at 3, and with ResetStep 0 at 5.
    EXPECT_EQ(controller.model->TutorialStep(), row.ResetStep != 0 ? row.ResetStep : row.Order) << row.Order;
    world.Destroy(&controller.Owner());
    Step();
  }
  Returning(9999, 1, GXModel::kLtoNotStarted);
  EXPECT_EQ(Controller().model->TutorialStep(), 9999) << "a step without a row stays";
}

TEST_F(ControllerStartUpTest, PlayersOfTheFirstReleaseKeepTheirLowerLookSensitivity) {
  for (const auto& [release, sensitive] : {std::pair{"1.0.0", GXController::kSensitiveFirstRelease},
                                          std::pair{"1.2.3", GXController::kSensitiveLaterRelease}}) {
    Returning(3, 1, GXModel::kLtoNotStarted, release);
    GXController& controller = Controller();
    EXPECT_FLOAT_EQ(controller.defaultSensitive, sensitive) << release;
    world.Destroy(&controller.Owner());
    Step();
  }
}

// The size is set before Controller() because the report is made at start-up. 640x480 is 307200
// pixels and is reported; 1280x720 is 921600 and is not. The "os" value 1000 is the version
// fallback used off the phone.
TEST_F(ControllerStartUpTest, OnlyAWeakPhoneIsReported) {
  world.Screen().width = 640;
  world.Screen().height = 480;
  Controller();
  ASSERT_NE(LastEvent("EntryPhone"), nullptr);
  EXPECT_EQ(LastEvent("EntryPhone")->parameters, (vq::SDK::HostStringMap{{"res", "640x480"}, {"os", "1000"}}));
  world.Destroy(&Controller().Owner());
  Step();
  // Without this the first controller's report would still be found by the last check.
  events.clear();
  world.Screen().width = 1280;
  world.Screen().height = 720;
  Controller();
  EXPECT_EQ(LastEvent("EntryPhone"), nullptr);
}

// Off the phone each install makes its own identifier once and keeps it, so a friend's code is
// never taken for the player's own; on the phone the host's identifier serves.
TEST_F(ControllerStartUpTest, EachInstallHasItsOwnInviteNumber) {
  std::string ids[2];
  std::string codes[2];
  for (int install = 0; install < 2; ++install) {
    // Emptying the preferences plays the part of a new install, as no stored identifier is left to
    // reuse.
    prefs->DeleteAll();
    GXController& controller = Controller();
    ids[install] = prefs->GetString(PlatformModelHost::KEY_DEVICE_ID, "");
    codes[install] = controller.model->Invite().InviteCode();
    world.Destroy(&controller.Owner());
    Step();
  }
  EXPECT_FALSE(ids[0].empty());
  EXPECT_NE(ids[0], ids[1]);
  // The preferences are not emptied this time, so the new controller must find the second
  // install's identifier and derive the same code from it.
  GXInvite& restarted = Model().Invite();  // the second install, started again
  EXPECT_EQ(restarted.InviteCode(), codes[1]);
  EXPECT_EQ(prefs->GetString(PlatformModelHost::KEY_DEVICE_ID, ""), ids[1]) << "made once";
  EXPECT_TRUE(restarted.IsValide(codes[0])) << "the first install's code is a friend's";
  EXPECT_FALSE(restarted.IsValide(codes[1]));

  UsePhone().Answer("getDeviceUniqueIdentifier", std::string("phone-7"));
  EXPECT_EQ(PlatformModelHost(world).DeviceUniqueIdentifier(), "phone-7");
}

}  // namespace
}  // namespace Database::test
