// Clips by name and their cache, the clip-name pickers, the scenes' sound services and the
// button sounds through the framework's sound player.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/GameBoot.h"
#include "data/sound/SoundURI.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "player/seams/ISoundManager.h"
#include "tests/sound/SoundFixture.h"

namespace Database::test {
namespace {

// Checks the way from a clip name to a sound: names come from the pickers and constants, the
// service loads and caches the clip, and button clicks and scene sources play it. Most tests use
// the service built by the fixture and step one frame so that it has started. The scene test boots
// the game's content instead and examines the service that each loaded scene brings. Picker tests
// reseed the global random generator, so their draws are repeatable.
class SoundClips : public SoundFixture {
 protected:
  void SetUp() override {
    MakeService();
    Step();
  }
  // Unreferenced assets leave the resources' cache over the next frame.
  void UnloadUnused() {
    world.GetResources().UnloadUnusedAssets();
    Step(2);
  }
};

TEST_F(SoundClips, AClipStaysCachedForTheServiceUntilCleared) {
  // A weak pointer watches the clip without keeping it alive. The shared pointers returned by
  // GetAudio and lock are temporaries that end with their statement, so after that only the
  // service's cache can hold the clip.
  std::weak_ptr<const eng::AudioClip> clip = sound->GetAudio("fx_upgrade");
  ASSERT_FALSE(clip.expired());
  EXPECT_EQ(clip.lock()->name, "fx_upgrade");
  // The same pointer, not just an equal clip: the second request is answered from the cache.
  EXPECT_EQ(sound->GetAudio("fx_upgrade"), clip.lock());
  UnloadUnused();
  EXPECT_FALSE(clip.expired()) << "the service holds its clips";
  // The unload before this call shows that the service's hold is enough to keep the clip; the one
  // after it shows that Clear gives up that hold.
  sound->Clear();
  UnloadUnused();
  EXPECT_TRUE(clip.expired()) << "cleared, nothing holds it";
  EXPECT_TRUE(sound->GetAudio("fx_upgrade")) << "loaded again on the next request";
}

TEST_F(SoundClips, AMissingClipIsWarnedOnceAndLookedForAgainSilently) {
  // Captures the list by reference, so it counts the warnings present when it is called. It
  // matches on the resource path and ignores unrelated warnings.
  const auto warningsAbout = [&] {
    return std::count_if(warnings.begin(), warnings.end(),
                         [](const std::string& w) { return w.find("Sound/fx_no_such_clip") != std::string::npos; });
  };
  EXPECT_FALSE(sound->GetAudio("fx_no_such_clip"));
  EXPECT_FALSE(sound->GetAudio("fx_no_such_clip"));
  sound->Play("fx_no_such_clip");
  sound->PlayOneShot("fx_no_such_clip");
  // Play waits for a frame while PlayOneShot acts at once, so one frame is needed before the count
  // covers all four requests.
  Step();
  EXPECT_EQ(warningsAbout(), 1);
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(Recorder().Events().empty());
  EXPECT_FALSE(sound->GetAudio("")) << "an empty name is no clip";
}

// Each picker over many draws gives exactly its names, each with a clip in the content.
TEST_F(SoundClips, PickersGiveTheirNamesAndEachNameHasAClip) {
  struct Case {
    const char* what;
    std::function<std::string()> pick;
    std::set<std::string> names;
  };
  // The sets are compared for equality, so a name that never comes up fails the test just like one
  // that should not exist. An unknown map has the general ambience as its single choice.
  const Case cases[] = {
      {"city ambience", [] { return SoundURI::PickEnvironmentMusic("0_City"); },
       {"fx_env_general_1", "fx_env_city_1", "fx_env_city_2"}},
      {"dust ambience", [] { return SoundURI::PickEnvironmentMusic("1_Dust"); },
       {"fx_env_general_1", "fx_env_dust_1", "fx_env_dust_2"}},
      {"battlefield ambience", [] { return SoundURI::PickEnvironmentMusic("2_Battlefield"); },
       {"fx_env_general_1", "fx_env_battlefield_1", "fx_env_battlefield_2"}},
      {"another map's ambience", [] { return SoundURI::PickEnvironmentMusic("3_Moon"); }, {"fx_env_general_1"}},
      {"enemy hit", [] { return SoundURI::PickEnemyHit(); }, {"fx_enemyHit1", "fx_enemyHit2"}},
      {"enemy death", [] { return SoundURI::GetEnemyDead(); },
       {"fx_enemy_dead1", "fx_enemy_dead2", "fx_enemy_dead3", "fx_enemy_dead4"}},
      {"running steps", [] { return std::string(SoundManager::GetRunStep()); }, {"fx_run_steps", "fx_run_steps2"}},
  };
  // A fixed seed makes the run repeatable. A hundred draws are ample: with four equally likely
  // names the chance of not seeing one of them is around one in 10^12.
  eng::Random::InitState(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) seen.insert(c.pick());
    EXPECT_EQ(seen, c.names);
    for (const auto& name : seen) EXPECT_TRUE(sound->GetAudio(name)) << name;
  }
}

// The ambience picker draws once on every call, also for a map it does not know, so the
// global random sequence after it is the same whatever the map.
TEST_F(SoundClips, TheAmbiencePickerConsumesOneDrawForAnyMap) {
  const std::map<std::string, std::string> ownPrefix{
      {"0_City", "fx_env_city_"}, {"1_Dust", "fx_env_dust_"}, {"2_Battlefield", "fx_env_battlefield_"}};
  for (const char* map : {"0_City", "1_Dust", "2_Battlefield", "3_Moon", ""}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::string(map) + " seed " + std::to_string(seed));
      eng::Random::InitState(seed);
      // Replays by hand what the picker should do. From the same seed, n is the one draw it may
      // take and next is the number that must follow. If the picker drew nothing, or drew twice,
      // the check after it would read a different place in the sequence.
      const int n = eng::Random::Range(0, 3);
      const int next = eng::Random::Range(0, 1000);
      eng::Random::InitState(seed);
      const std::string picked = SoundURI::PickEnvironmentMusic(map);
      EXPECT_EQ(eng::Random::Range(0, 1000), next);
      const auto own = ownPrefix.find(map);
      // A draw of 0 means the general ambience and 1 or 2 the map's own clip, so n = 2 on 1_Dust
      // gives fx_env_dust_2. For an unknown map the iterator is at the end; the first test guards
      // it from being read, and n is drawn but ignored.
      EXPECT_EQ(picked, own != ownPrefix.end() && n > 0 ? own->second + std::to_string(n) : "fx_env_general_1");
    }
  }
}

// Needs no world, since these calls only turn a tag or number into a name and load nothing. The
// tag has to match exactly: other case or a trailing space gives the empty name, which the service
// treats as no clip. Ticks append the number as it is, so 12 gives fx_mission12.
TEST(SoundURINames, HitByTagAndMissionTicks) {
  const std::pair<const char*, const char*> hits[] = {
      {"metal", "fx_metal"}, {"", ""}, {"Metal", ""}, {"wood", ""}, {"metal ", ""}};
  for (const auto& [tag, clip] : hits) EXPECT_EQ(SoundURI::GetHitSound(tag), clip) << "tag '" << tag << "'";
  const std::pair<int, const char*> ticks[] = {{1, "fx_mission1"}, {3, "fx_mission3"}, {12, "fx_mission12"}};
  for (const auto& [idx, clip] : ticks) EXPECT_EQ(SoundURI::TickSound(idx), clip);
  EXPECT_EQ(SoundURI::fx_timer, "fx_timer");
  EXPECT_EQ(SoundURI::fx_assualt_reload, "fx_assualt_reload");
}

TEST_F(SoundClips, ButtonKindsSoundThroughTheScenesService) {
  using BtnType = qJ::SceneObjectHelper::BtnType;
  const std::pair<BtnType, const char*> kinds[] = {
      {BtnType::Normal, "fx_btn_normal"}, {BtnType::Back, "fx_btn_back"}, {BtnType::Play, "fx_btn_play"},
      {BtnType::Locked, "fx_locked"}};
  for (const auto& [kind, clip] : kinds) {
    SCOPED_TRACE(clip);
    ClearPlays();
    int clicks = 0;
    // ClickHandler returns a wrapped handler, which is called right here. The wrapper has to play
    // the kind's sound and still run the given action once.
    qJ::SceneObjectHelper::ClickHandler([&] { ++clicks; }, kind)();
    const auto plays = PlaysOf(clip);
    // Asserted, not expected, because the next check reads the first element.
    ASSERT_EQ(plays.size(), 1u) << "at once, on the one-shot source";
    EXPECT_EQ(plays[0].source, sound->oneShot->ServiceHandle());
    EXPECT_EQ(clicks, 1);
  }
  // Without a sound service in the scene the click still goes through, silently.
  world.Destroy(&sound->Owner());
  Step();
  ClearPlays();
  int clicks = 0;
  qJ::SceneObjectHelper::ClickHandler([&] { ++clicks; }, BtnType::Back)();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Recorder().Events().empty());
}

// The menu and play scenes as the game loads them.
class SceneSound : public SoundFixture {};

TEST_F(SceneSound, EachSceneHasItsServiceWithTheSourcesItNeeds) {
  // A false result means that the game booted. MakeService is not used here, so the service can
  // only come from the loaded scene.
  ASSERT_FALSE(game::BootGame(world, GAME_CONTENT_DIR));
  struct Source {
    // A pointer to member lets one table name the same field in the service of either scene.
    eng::Handle<eng::AudioSource> SoundManager::*field;
    const char* what;
    const char* clip;  // "" none
    bool loop;
  };
  struct Case {
    const char* scene;
    std::vector<Source> present;
    std::vector<eng::Handle<eng::AudioSource> SoundManager::*> absent;
    bool musicAtStart;
  };
  // The scenes differ in three ways: Main has the general loop and Loading the low-HP warning, and
  // only Main gives the music source a clip, so only there does music play after the first frame.
  const Case cases[] = {
      {"Main",
       {{&SoundManager::bg, "bg", "m_background1", true},
        {&SoundManager::fx_scan_enemy, "fx_scan_enemy", "fx_scan_enemy", true},
        {&SoundManager::oneShot, "oneShot", "", false},
        {&SoundManager::playDanger, "playDanger", "fx_player_danger", true},
        {&SoundManager::runStep, "runStep", "", false},
        {&SoundManager::loopPlayer, "loopPlayer", "", true}},
       {&SoundManager::lowHPWarn},
       true},
      {"Loading",
       {{&SoundManager::bg, "bg", "", true},
        {&SoundManager::fx_scan_enemy, "fx_scan_enemy", "fx_scan_enemy", true},
        {&SoundManager::oneShot, "oneShot", "", false},
        {&SoundManager::playDanger, "playDanger", "fx_player_danger", true},
        {&SoundManager::runStep, "runStep", "", false},
        {&SoundManager::lowHPWarn, "lowHPWarn", "fx_low_hp", true}},
       {&SoundManager::loopPlayer},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(world.LoadScene(c.scene));
    // Asked for again after each load, then compared with the object found by name, so the checks
    // run on the service of the current scene.
    SoundManager* service = SoundManager::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(&service->Owner(), world.Find("SoundManager"));
    for (const Source& s : c.present) {
      SCOPED_TRACE(s.what);
      const auto& source = service->*s.field;
      ASSERT_TRUE(source);
      EXPECT_EQ(source->Owner().Name(), s.what);
      // These checks come before the first frame on purpose. The running steps have no clip in the
      // scene, and the service picks one during the step below, after which a clip is expected.
      EXPECT_EQ(source->Clip() ? source->Clip()->name : "", s.clip);
      EXPECT_EQ(source->Loop(), s.loop);
    }
    for (auto field : c.absent) EXPECT_FALSE(service->*field);
    Step();
    EXPECT_EQ(service->bg->IsPlaying(), c.musicAtStart);
    EXPECT_FALSE(service->fx_scan_enemy->IsPlaying()) << "warnings wait to be turned on";
    EXPECT_FALSE(service->playDanger->IsPlaying());
    EXPECT_TRUE(service->runStep->Clip()) << "the steps have their first clip";
    // The player's running steps are the service's loop.
    qJ::ISoundManager& playerSounds = *world.GetService<qJ::ISoundManager>();
    playerSounds.TurnRunStep(true, 1.2f);
    EXPECT_TRUE(service->runStep->IsPlaying());
    playerSounds.TurnRunStep(false);
    EXPECT_FALSE(service->runStep->IsPlaying());
  }
  // The streamed part is evaluated only when the check fails, so front is not called on an empty
  // list.
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
}  // namespace Database::test
