#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace eng {
class SceneObject;
}

namespace Database {

class ISettingStore;

// The sound service of a scene, placed on the scene object "SoundManager" with its audio
// sources on children. Named requests queue during the frame (a name already queued is
// dropped) and sound once a frame; it also runs the music, the looped warnings, the running
// steps and a 2-D one-shot source, and applies the player's music and effects switches. Clips
// load as "Sound/" + name and stay cached for the life of the service.
//
// Scene fields (paths to audio sources): "bg", "fx_scan_enemy", "oneShot", "playDanger",
// "runStep" (required), "loopPlayer", "lowHPWarn" (optional: their operations then do nothing).
class SoundManager : public qJ::SingletonBehaviour<SoundManager> {
 public:
  static constexpr const char* kClipFolder = "Sound/";
  static constexpr const char* kPointObjectName = "One shot audio";  // a positional sound's object

  eng::Handle<eng::AudioSource> bg;             // background music
  eng::Handle<eng::AudioSource> fx_scan_enemy;  // enemy-scan warning loop
  eng::Handle<eng::AudioSource> oneShot;        // 2-D source of one-shot effects
  eng::Handle<eng::AudioSource> playDanger;     // player-in-danger loop
  eng::Handle<eng::AudioSource> runStep;        // running steps
  eng::Handle<eng::AudioSource> loopPlayer;     // general looped effect (the spin wheel)
  eng::Handle<eng::AudioSource> lowHPWarn;      // low-HP warning loop
  bool bgmToggle = true;                        // music switch
  bool sfxToggle = true;                        // sound-effects switch

  template <class S>
  static void Describe(S& s) {
    s.Field("bg", &SoundManager::bg).Field("fx_scan_enemy", &SoundManager::fx_scan_enemy);
    s.Field("oneShot", &SoundManager::oneShot).Field("playDanger", &SoundManager::playDanger);
    s.Field("runStep", &SoundManager::runStep).Field("loopPlayer", &SoundManager::loopPlayer);
    s.Field("lowHPWarn", &SoundManager::lowHPWarn);
  }

 protected:
  // Reports required sources the scene left out, follows the player in the play scene and
  // applies the stored switches.
  void OnFirstFrame() override;
  // Follows the player, then plays the frame's queue (effects on) and empties it (always).
  void OnFrame() override;
  void OnRemove() override;

 public:
  // --- Queued playback: sounds at this frame's step (or the next frame's, when asked after it)
  // 2-D, at pitch 1.
  void Play(std::string_view name);
  // 2-D: a queued 2-D sound plays at the one-shot source's pitch, so `speed` is dropped.
  void Play(std::string_view name, float speed);
  // At the object's world position now, at pitch `speed`.
  void Play(std::string_view name, const eng::SceneObject& obj, float speed = 1.0f);

  // --- Immediate playback on the one-shot source, neither queued nor switched (with effects
  // off the source is silent)
  void PlayOneShot(std::string_view name);
  void PlayOneShot(std::shared_ptr<const eng::AudioClip> clip);

  // --- Loops and music
  // The general loop: sets the clip, loops it and (re)starts it.
  void PlayLoop(std::string_view name);
  void StopLoop();
  // true loops the music and starts it unless it plays; false stops it.
  void TurnBgMusic(bool flag);
  // Sets the music's clip and starts it.
  void SetBgMusicClip(std::string_view name);
  // Each: true starts the loop unless it plays; false stops it.
  void TurnScanEnemey(bool flag);
  void TurnPlayerDanger(bool flag);
  void TurnLowHP(bool flag);
  void TurnRunStep(bool flag);
  // Sets the steps' pitch first (also when stopping).
  void TurnRunStep(bool flag, float pitch);
  // Ambience has no player of its own: the level's routine queues it.
  void StartEnviromentMusic() {}

  // --- Switches
  // Music volume 1 or 0; switched-off music plays on silently.
  void SettingBgm(bool flag);
  // Effects volume 1 or 0 on the warning, one-shot and step sources and on every registered
  // source whose object is active now (the general loop and the low-HP warning keep theirs).
  void SettingSfx(bool flag);
  // Registers a source of another object to follow the effects switch (once; nothing for none).
  void AddSfxAudio(eng::AudioSource* source);

  // --- Clips
  // The cached clip, else "Sound/" + name from the resources. A missing clip is cached as none
  // (warned once) and looked for again on each later request.
  std::shared_ptr<const eng::AudioClip> GetAudio(std::string_view name);
  // Forgets every cached clip.
  void Clear() { audioClips_.clear(); }
  // "fx_run_steps" or "fx_run_steps2", evenly.
  static std::string_view GetRunStep();

 private:
  // One queued request.
  struct Request {
    std::string name;
    eng::Vector3 position;  // world position; zero: 2-D
    float speed = 1.0f;     // pitch of a positional sound
  };

  // Moves this service's object to the sound anchor's position, when the world has one with a
  // position (the play scene's player).
  void FollowAnchor();
  void DoPlay(std::string_view name, const eng::Vector3& position, float speed);
  // A new object at `position` playing `clip` once, destroyed after the clip's length in game
  // seconds (so a pitch below 1 cuts the end).
  void PlayClipAtPoint(std::shared_ptr<const eng::AudioClip> clip, const eng::Vector3& position, float pitch);
  // A new running-steps clip once the last one has ended.
  void RefreshRunStep();
  static void Turn(eng::AudioSource* source, bool flag);

  std::map<std::string, std::shared_ptr<const eng::AudioClip>, std::less<>> audioClips_;  // per service
  std::vector<Request> waitToPlay_;                         // this frame's queue, first request of a name
  std::vector<eng::Handle<eng::AudioSource>> sfxAudioList_;  // other sources on the effects switch
};

}  // namespace Database
