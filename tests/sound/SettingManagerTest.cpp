// The settings handlers: each stores the new value, applies it and reports it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/sound/IJoystickMode.h"
#include "data/sound/ISettingAnalytics.h"
#include "data/sound/SettingManager.h"
#include "tests/sound/SoundFixture.h"

namespace Database::test {
namespace {

struct RecordedAnalytics : ISettingAnalytics {
  std::vector<std::string> actions;
  void Setting_Action(std::string_view control) override { actions.emplace_back(control); }
};

struct RecordedJoystick : IJoystickMode {
  std::vector<bool> dynamic;
  void SetDynamic(bool isDynamic) override { dynamic.push_back(isDynamic); }
};

class Settings : public SoundFixture {
 protected:
  void SetUp() override {
    // Analytics are registered before a test asks for the manager, so the first change is already
    // recorded.
    world.SetService<ISettingAnalytics>(analytics);
    StoredSettings();
  }
  std::shared_ptr<RecordedAnalytics> analytics = std::make_shared<RecordedAnalytics>();
};

TEST_F(Settings, EachHandlerStoresAppliesAndReports) {
  MakeService();
  auto joystick = std::make_shared<RecordedJoystick>();
  world.SetService<IJoystickMode>(joystick);
  // The sound service takes over the stored switches in its first frame. That has to be over
  // before the handlers run, or it would mix with the changes under test.
  Step();
  MemorySettingStore& stored = StoredSettings();
  SettingManager& settings = SettingManager::Instance();
  struct Case {
    const char* control;
    std::function<void()> change;
    std::function<bool()> storedAndApplied;
  };
  // One world serves the whole table, so each case changes a setting the others leave alone. No
  // frame is stepped between change and check: a handler has to take effect within its call.
  const Case cases[] = {
      {"Music", [&] { settings.OnMusicChange(false); },
       [&] { return !stored.music && !sound->bgmToggle && sound->bg->Volume() == 0.0f; }},
      {"Sfx", [&] { settings.OnSfxChange(false); },
       [&] { return !stored.sfx && !sound->sfxToggle && sound->oneShot->Volume() == 0.0f; }},
      {"Joystick", [&] { settings.OnJoystickChange(true); },
       [&] {
         // The sense flips on the way: a static joystick of true is passed on as
         // SetDynamic(false). Comparing the whole list also proves that it was passed exactly
         // once.
         return stored.staticJoystick && settings.isStaticJoystick && joystick->dynamic == std::vector<bool>{false};
       }},
      {"Notification", [&] { settings.OnNotificationChange(false); }, [&] { return !stored.notification; }},
      {"Sensitivity", [&] { settings.OnTouchSensitivityChange(1.0f); },
       [&] { return stored.sensitive == 1.0f && settings.sentiveFactor == SettingManager::SensitiveFactor(1.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Cleared per case, so the comparison below demands exactly one report, under the control's
    // own name.
    analytics->actions.clear();
    c.change();
    EXPECT_TRUE(c.storedAndApplied());
    EXPECT_EQ(analytics->actions, std::vector<std::string>{c.control});
  }
}

TEST_F(Settings, WithoutASoundServiceOrJoystickTheValuesAreStillStored) {
  // MakeService is not called and no joystick is registered, so the handlers meet empty services.
  // They must skip applying the change and still store and report it, in call order.
  SettingManager& settings = SettingManager::Instance();
  settings.OnMusicChange(false);
  settings.OnSfxChange(false);
  settings.OnJoystickChange(true);
  EXPECT_FALSE(StoredSettings().music);
  EXPECT_FALSE(StoredSettings().sfx);
  EXPECT_TRUE(StoredSettings().staticJoystick);
  EXPECT_EQ(analytics->actions, (std::vector<std::string>{"Music", "Sfx", "Joystick"}));
}

// A world the game did not boot has no saved settings: the service and the handlers say so,
// changes still apply and are reported, and nothing pretends to store them.
TEST_F(Settings, WithoutSavedSettingsChangesApplyAndTheMissingStoreIsLogged) {
  // Takes away the store that the fixture registered. This has to come before the service's first
  // frame, which is when it looks for saved settings and logs the error.
  world.SetService<ISettingStore>(nullptr);
  MakeService();
  Step();
  EXPECT_TRUE(LoggedError("SoundManager: no saved settings"));
  // With nothing to read, both switches keep their initial on state.
  EXPECT_TRUE(sound->bgmToggle && sound->sfxToggle);
  SettingManager& settings = SettingManager::Instance();
  settings.OnMusicChange(false);
  EXPECT_FALSE(sound->bgmToggle);
  EXPECT_TRUE(LoggedError("SettingManager: no saved settings"));
  EXPECT_EQ(analytics->actions, std::vector<std::string>{"Music"});
}

// The look factor follows the tuning values' sensitivity curve (content: 0.3, 1 and 2 at the
// slider's ends and middle), also for the stored position on the first frame.
TEST_F(Settings, TheLookFactorFollowsTheSensitivityCurve) {
  // Stored before the manager is created and stepped, since its first frame turns the saved slider
  // position into the factor.
  StoredSettings().sensitive = 0.0f;
  StoredSettings().staticJoystick = true;
  SettingManager& settings = SettingManager::Instance();
  Step();
  EXPECT_NEAR(settings.sentiveFactor, 0.3f, 1e-5f);
  EXPECT_TRUE(settings.isStaticJoystick);
  const std::pair<float, float> keys[] = {{0.0f, 0.3f}, {0.5f, 1.0f}, {1.0f, 2.0f}};
  for (const auto& [slider, factor] : keys) {
    settings.OnTouchSensitivityChange(slider);
    EXPECT_NEAR(settings.sentiveFactor, factor, 1e-5f) << "slider " << slider;
    // The store keeps the slider position and not the factor made from it: at the right end it
    // holds 1 while the factor is 2.
    EXPECT_EQ(StoredSettings().sensitive, slider);
  }
  // The test places no manager in the world, so Instance has to provide the object itself, under
  // this name.
  EXPECT_EQ(settings.Owner().Name(), "_SettingManager");
}

}  // namespace
}  // namespace Database::test
