// The service's own sources: music, the general loop, the warning loops and the running steps,
// and the music and effects switches over them.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "tests/sound/SoundFixture.h"

namespace Database::test {
namespace {

// Checks when the service's own sources start, stop and fall silent. The tests turn loops and
// switches through the service, then compare the source's state with the starts noted by the
// recorder, which tells a loop that went on from one that was restarted. Start comes first in each
// test that uses the ready-made service, because its first frame applies the stored switches and
// picks a clip for the running steps. The switch tests build on the same helpers and look mainly
// at volumes.
class SoundLoops : public SoundFixture {
 protected:
  void Start(bool withOptional = true) {
    MakeService(withOptional);
    Step();
    // Drops whatever the first frame recorded, so the counts in a test begin at zero.
    ClearPlays();
  }
  std::size_t StartsOn(const eng::Handle<eng::AudioSource>& source) {
    std::size_t n = 0;
    // Matches the source and not the clip name, so the same clip started elsewhere is not counted.
    for (const auto& event : Recorder().Events()) n += event.source == source->ServiceHandle() ? 1 : 0;
    return n;
  }
};

TEST_F(SoundLoops, EachWarningLoopStartsOnceAndStops) {
  Start();
  struct Case {
    const char* what;
    std::function<void(SoundManager&, bool)> turn;
    eng::Handle<eng::AudioSource> SoundManager::*source;
  };
  const Case cases[] = {
      {"enemy scan", [](SoundManager& s, bool on) { s.TurnScanEnemey(on); }, &SoundManager::fx_scan_enemy},
      {"player danger", [](SoundManager& s, bool on) { s.TurnPlayerDanger(on); }, &SoundManager::playDanger},
      {"low HP", [](SoundManager& s, bool on) { s.TurnLowHP(on); }, &SoundManager::lowHPWarn},
      {"running steps", [](SoundManager& s, bool on) { s.TurnRunStep(on); }, &SoundManager::runStep},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto& source = sound->*c.source;
    ClearPlays();
    c.turn(*sound, true);
    // A frame lies between the two requests, so the second one meets a loop that is really under
    // way. It must leave it alone, which keeps the count at one.
    Step();
    c.turn(*sound, true);
    EXPECT_EQ(StartsOn(source), 1u) << "a loop that plays is not restarted";
    EXPECT_TRUE(source->IsPlaying());
    c.turn(*sound, false);
    EXPECT_FALSE(source->IsPlaying());
  }
}

TEST_F(SoundLoops, MusicAndTheGeneralLoop) {
  Start();
  sound->SetBgMusicClip("m_background1");
  EXPECT_TRUE(sound->bg->IsPlaying());
  // Asking for music that already plays adds no start. After a stop the same call does start it,
  // which makes two in total.
  sound->TurnBgMusic(true);
  EXPECT_EQ(StartsOn(sound->bg), 1u) << "music that plays goes on";
  EXPECT_TRUE(sound->bg->Loop());
  sound->TurnBgMusic(false);
  EXPECT_FALSE(sound->bg->IsPlaying());
  sound->TurnBgMusic(true);
  EXPECT_EQ(StartsOn(sound->bg), 2u);

  sound->PlayLoop("fx_spin");
  // Unlike the music and the warnings, the general loop starts over even for the same clip, so two
  // calls make two starts.
  sound->PlayLoop("fx_spin");
  EXPECT_EQ(StartsOn(sound->loopPlayer), 2u) << "the general loop restarts on each call";
  EXPECT_EQ(sound->loopPlayer->Clip()->name, "fx_spin");
  EXPECT_TRUE(sound->loopPlayer->Loop());
  sound->StopLoop();
  EXPECT_FALSE(sound->loopPlayer->IsPlaying());
}

TEST_F(SoundLoops, WithoutTheOptionalSourcesTheirOperationsDoNothing) {
  Start(false);
  // Both optional handles are empty here, so each of these calls has to check its source before
  // using it.
  sound->PlayLoop("fx_spin");
  sound->StopLoop();
  sound->TurnLowHP(true);
  sound->TurnLowHP(false);
  Step();
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_TRUE(errors.empty()) << "only the required sources are reported when missing";
}

TEST_F(SoundLoops, RunningStepsTakeTheirPitchAndANewClipOnceTheLastHasEnded) {
  // Seeded before Start, because the service's first frame already draws a clip.
  eng::Random::InitState(7);
  Start();
  // A reference to the service's handle, so the checks below follow the source as its clip
  // changes.
  const auto& steps = sound->runStep;
  ASSERT_TRUE(steps->Clip()) << "the first frame picks a clip";
  EXPECT_FALSE(steps->IsPlaying()) << "picking a clip does not start it";
  const auto first = steps->Clip();
  EXPECT_TRUE(first->name == "fx_run_steps" || first->name == "fx_run_steps2");

  sound->TurnRunStep(true, 1.3f);
  EXPECT_FLOAT_EQ(steps->Pitch(), 1.3f);
  EXPECT_TRUE(steps->IsPlaying());
  sound->TurnRunStep(false, 0.8f);
  EXPECT_FLOAT_EQ(steps->Pitch(), 0.8f) << "the pitch is set also when stopping";
  EXPECT_FALSE(steps->IsPlaying());

  // Played to its end, the clip is picked again; across a few ends both clips come up.
  std::set<std::string> picked{first->name};
  for (int i = 0; i < 12; ++i) {
    sound->TurnRunStep(true, 1.0f);
    // Running steps do not loop. The test waits for the clip to end, and the extra frame lets the
    // service notice this and pick again. With two equally likely clips, twelve rounds of the same
    // one would be a 1 in 4096 chance, and the fixed seed makes the outcome repeatable.
    StepUntil([&] { return !steps->IsPlaying(); });
    Step();
    picked.insert(steps->Clip()->name);
  }
  EXPECT_EQ(picked, (std::set<std::string>{"fx_run_steps", "fx_run_steps2"}));
}

class SoundSwitches : public SoundLoops {};

TEST_F(SoundSwitches, EffectsOffSilencesTheEffectSourcesAndActiveRegisteredOnes) {
  Start();
  auto& active = world.CreateObject("Car").AddComponent<eng::AudioSource>();
  eng::SceneObject& parked = world.CreateObject("Helicopter");
  auto& inactive = parked.AddComponent<eng::AudioSource>();
  sound->AddSfxAudio(&active);
  // The second registration and the null further down are deliberate: neither may disturb the
  // switch for the other sources.
  sound->AddSfxAudio(&active);
  sound->AddSfxAudio(&inactive);
  sound->AddSfxAudio(nullptr);
  // Volumes other than 0 and 1 make it visible that the switch leaves these two sources alone,
  // since both silencing and restoring would change them.
  sound->loopPlayer->SetVolume(0.7f);
  sound->lowHPWarn->SetVolume(0.6f);
  // Deactivated after registering but before the switch, so the source is known to the service and
  // is passed over only for being inactive.
  parked.SetActive(false);

  sound->SettingSfx(false);
  EXPECT_FALSE(sound->sfxToggle);
  struct Expect {
    const char* what;
    eng::AudioSource* source;
    float volume;
  };
  const Expect silenced[] = {
      {"enemy scan", sound->fx_scan_enemy.Get(), 0.0f}, {"one-shot", sound->oneShot.Get(), 0.0f},
      {"player danger", sound->playDanger.Get(), 0.0f}, {"running steps", sound->runStep.Get(), 0.0f},
      {"registered, active", &active, 0.0f},            {"registered, inactive: kept", &inactive, 1.0f},
      {"general loop: not switched", sound->loopPlayer.Get(), 0.7f},
      {"low HP: not switched", sound->lowHPWarn.Get(), 0.6f},
      {"music: its own switch", sound->bg.Get(), 1.0f},
  };
  for (const Expect& e : silenced) EXPECT_FLOAT_EQ(e.source->Volume(), e.volume) << e.what;

  // Reactivated before effects come back, so the switch now reaches this source too and must leave
  // it at full volume.
  parked.SetActive(true);
  sound->SettingSfx(true);
  EXPECT_FLOAT_EQ(inactive.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(active.Volume(), 1.0f);
  EXPECT_FLOAT_EQ(sound->oneShot->Volume(), 1.0f);

  // A source registered while effects are off is silenced at once.
  sound->SettingSfx(false);
  auto& late = world.CreateObject("Truck").AddComponent<eng::AudioSource>();
  sound->AddSfxAudio(&late);
  EXPECT_FLOAT_EQ(late.Volume(), 0.0f);
}

TEST_F(SoundSwitches, RequestsWhileEffectsAreOffAreDroppedButOneShotsStillStart) {
  Start();
  sound->SettingSfx(false);
  // One request without a place and one at a spot, as both have to be refused while effects are
  // off.
  sound->Play("fx_upgrade");
  sound->Play("fx_barrelExplode", Spot({3, 0, 0}));
  Step();
  sound->SettingSfx(true);
  // A frame has passed with effects off and another passes with them on, so a request that was
  // merely held back would start here and be seen.
  Step();
  EXPECT_TRUE(PlaysOf("fx_upgrade").empty()) << "dropped, not delayed";
  EXPECT_TRUE(PlaysOf("fx_barrelExplode").empty());
  // A sound at a spot plays on an object of this name; finding none shows that the request was
  // dropped before one was made.
  EXPECT_EQ(world.Find(SoundManager::kPointObjectName), nullptr);

  sound->SettingSfx(false);
  sound->PlayOneShot("fx_timer");
  const auto ticks = PlaysOf("fx_timer");
  ASSERT_EQ(ticks.size(), 1u) << "plays at once, not queued";
  EXPECT_FLOAT_EQ(ticks[0].volume, 0.0f) << "on the silenced one-shot source";
  // The typed empty pointer selects the overload that takes a clip. It must start nothing, so the
  // timer remains the single event.
  sound->PlayOneShot(std::shared_ptr<const eng::AudioClip>());
  EXPECT_EQ(Recorder().Events().size(), 1u);
}

TEST_F(SoundSwitches, MusicOffPlaysOnSilently) {
  Start();
  sound->SetBgMusicClip("m_background1");
  sound->SettingBgm(false);
  EXPECT_FALSE(sound->bgmToggle);
  EXPECT_FLOAT_EQ(sound->bg->Volume(), 0.0f);
  // The switch changes the volume and not the playback, so turning music on again needs no
  // restart.
  EXPECT_TRUE(sound->bg->IsPlaying());
  sound->SettingBgm(true);
  EXPECT_FLOAT_EQ(sound->bg->Volume(), 1.0f);
}

TEST_F(SoundSwitches, TheFirstFrameTakesTheStoredSwitches) {
  struct Case {
    bool music;
    bool sfx;
  };
  // Both on is left out, because it could not be told from the state the service is created in.
  for (const Case c : {Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(std::string("music ") + (c.music ? "on" : "off") + ", effects " + (c.sfx ? "on" : "off"));
    // Stored before the service exists, since it reads the switches in its first frame.
    StoredSettings().music = c.music;
    StoredSettings().sfx = c.sfx;
    MakeService();
    EXPECT_TRUE(sound->bgmToggle && sound->sfxToggle) << "both on when created";
    Step();
    EXPECT_EQ(sound->bgmToggle, c.music);
    EXPECT_EQ(sound->sfxToggle, c.sfx);
    EXPECT_FLOAT_EQ(sound->bg->Volume(), c.music ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(sound->oneShot->Volume(), c.sfx ? 1.0f : 0.0f);
    // Removes this pass's service and lets a frame finish the removal, so that the next pass
    // starts with a single new one.
    world.Destroy(&sound->Owner());
    Step();
  }
}

}  // namespace
}  // namespace Database::test
