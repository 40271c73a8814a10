/*
 * Resolves sound names to clips and plays them by three routes: a queue drained once a frame,
 * immediate one-shots, and long-lived sources turned on and off. A queued name goes from Play
 * through DoPlay into waitToPlay_, and OnFrame resolves it with GetAudio. The effects switch works
 * in two ways: it gates the queue, and it sets source volumes, which is what silences the
 * immediate route. Source handles are tested before use, so a scene without one loses only that
 * sound.
 */
#include "data/sound/SoundManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "data/model/ISettingStore.h"
#include "data/sound/ISoundAnchor.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "framework/cache/AutoDestroyInTime.h"

namespace Database {

void SoundManager::OnFirstFrame() {
  const std::array<std::pair<const char*, const eng::Handle<eng::AudioSource>*>, 5> required{{
      {"bg", &bg}, {"fx_scan_enemy", &fx_scan_enemy}, {"oneShot", &oneShot}, {"playDanger", &playDanger},
      {"runStep", &runStep}}};
  for (const auto& [field, source] : required)
    if (!*source) eng::Log::Error("SoundManager on '", Owner().Name(), "': no audio source '", field, "'");
  FollowAnchor();
  // Without a setting store both switches keep their current values and no volume is touched.
  if (ISettingStore* saved = ISettingStore::Of(GetWorld(), "SoundManager")) {
    SettingBgm(saved->ToggleMusic());
    SettingSfx(saved->ToggleSfx());
  }
}

void SoundManager::OnFrame() {
  FollowAnchor();
  if (sfxToggle) {
    RefreshRunStep();
    for (const Request& request : waitToPlay_) {
      // An empty or unknown name gives no clip; only that request is skipped and the rest of the
      // queue still plays.
      auto clip = GetAudio(request.name);
      if (!clip) continue;
      // The origin means "no position": such a request sounds 2-D at the one-shot source's pitch.
      if (request.position == eng::Vector3::Zero()) {
        if (oneShot) oneShot->PlayOneShot(std::move(clip));
      } else {
        PlayClipAtPoint(std::move(clip), request.position, request.speed);
      }
    }
  }
  // Requests made while effects are off are dropped, never kept for later.
  waitToPlay_.clear();
}

// The play scene's level (and with it the player) is built after this service's first frame, and
// the player may ride a vehicle, so the service stands where the anchor is on every frame.
void SoundManager::FollowAnchor() {
  // With no anchor, or an anchor without a position yet, the object stays where it last was.
  if (auto* anchor = GetWorld().GetService<ISoundAnchor>())
    if (auto position = anchor->Position()) Owner().SetPosition(*position);
}

void SoundManager::OnRemove() {
  sfxAudioList_.clear();
  SingletonBehaviour::OnRemove();
}

// --- Queued playback

void SoundManager::Play(std::string_view name) { DoPlay(name, eng::Vector3::Zero(), 1.0f); }

void SoundManager::Play(std::string_view name, float speed) { DoPlay(name, eng::Vector3::Zero(), speed); }

void SoundManager::Play(std::string_view name, const eng::SceneObject& obj, float speed) {
  DoPlay(name, obj.Position(), speed);
}

// The first request of a name wins, with its position and speed: two enemies asking for
// "fx_enemyHit1" in one frame give one sound, at the first enemy's place. OnFrame empties the
// queue, so the name can sound again a frame later.
void SoundManager::DoPlay(std::string_view name, const eng::Vector3& position, float speed) {
  const bool queued =
      std::any_of(waitToPlay_.begin(), waitToPlay_.end(), [name](const Request& r) { return r.name == name; });
  if (queued) return;
  waitToPlay_.push_back({std::string(name), position, speed});
}

// `clip` must not be null, because its length is read unchecked; OnFrame filters out unresolved
// names before calling.
void SoundManager::PlayClipAtPoint(std::shared_ptr<const eng::AudioClip> clip, const eng::Vector3& position,
                                   float pitch) {
  eng::SceneObject& object = GetWorld().CreateObject(kPointObjectName);
  object.SetPosition(position);
  auto& source = object.AddComponent<eng::AudioSource>();
  source.SetPlayOnAwake(false);
  source.SetSpatialBlend(1.0f);
  source.SetRolloff(eng::AudioRolloff::Linear);
  source.SetPitch(pitch);
  // The length has to be read before the next line moves `clip` away and leaves it empty.
  const float length = clip->Length();
  source.SetClip(std::move(clip));
  source.Play();
  // The lifetime ignores pitch: a 2-second clip at pitch 2 ends after 1 second, and its object
  // stays silent for another.
  object.AddComponent<qJ::AutoDestroyInTime>().Duration(length);
}

// --- Immediate playback

void SoundManager::PlayOneShot(std::string_view name) { PlayOneShot(GetAudio(name)); }

void SoundManager::PlayOneShot(std::shared_ptr<const eng::AudioClip> clip) {
  if (!clip || !oneShot) return;
  oneShot->PlayOneShot(std::move(clip));
}

// --- Loops and music

void SoundManager::PlayLoop(std::string_view name) {
  eng::AudioSource* source = loopPlayer.Get();
  if (!source) return;
  // An unknown name sets a null clip, so the check below then starts nothing.
  source->SetClip(GetAudio(name));
  source->SetLoop(true);
  if (source->Clip()) source->Play();
}

void SoundManager::StopLoop() {
  if (loopPlayer) loopPlayer->Stop();
}

void SoundManager::TurnBgMusic(bool flag) {
  eng::AudioSource* source = bg.Get();
  if (!source) return;
  if (!flag) return source->Stop();
  source->SetLoop(true);
  // The IsPlaying test makes repeated calls harmless: music already running is not restarted from
  // its beginning.
  if (!source->IsPlaying() && source->Clip()) source->Play();
}

// Starts the music whatever bgmToggle says, since that switch works through volume alone. Looping
// is set by TurnBgMusic(true), not here.
void SoundManager::SetBgMusicClip(std::string_view name) {
  eng::AudioSource* source = bg.Get();
  if (!source) return;
  source->SetClip(GetAudio(name));
  if (source->Clip()) source->Play();
}

void SoundManager::TurnScanEnemey(bool flag) { Turn(fx_scan_enemy.Get(), flag); }
void SoundManager::TurnPlayerDanger(bool flag) { Turn(playDanger.Get(), flag); }
void SoundManager::TurnLowHP(bool flag) { Turn(lowHPWarn.Get(), flag); }
void SoundManager::TurnRunStep(bool flag) { Turn(runStep.Get(), flag); }

void SoundManager::TurnRunStep(bool flag, float pitch) {
  if (runStep) runStep->SetPitch(pitch);
  TurnRunStep(flag);
}

// Unlike TurnBgMusic, this leaves the loop flag alone, so whether the sound repeats depends on how
// the source is set up.
void SoundManager::Turn(eng::AudioSource* source, bool flag) {
  if (!source) return;
  if (!flag) return source->Stop();
  if (!source->IsPlaying() && source->Clip()) source->Play();
}

void SoundManager::RefreshRunStep() {
  eng::AudioSource* source = runStep.Get();
  if (!source) return;
  const auto& clip = source->Clip();
  // A clip of 1.2 seconds is kept at time 0.8 and replaced once the time reaches 1.2. A source
  // without a clip gets a fresh draw on each frame with effects on.
  if (clip && source->Time() < clip->Length()) return;
  // Setting the clip does not start it: the steps sound when the player's movement turns them on.
  source->SetClip(GetAudio(GetRunStep()));
}

std::string_view SoundManager::GetRunStep() {
  // The upper bound is exclusive, so the draw is 0 or 1.
  return eng::Random::Range(0, 2) == 0 ? std::string_view("fx_run_steps") : std::string_view("fx_run_steps2");
}

// --- Switches

void SoundManager::SettingBgm(bool flag) {
  if (bg) bg->SetVolume(flag ? 1.0f : 0.0f);
  bgmToggle = flag;
}

void SoundManager::SettingSfx(bool flag) {
  // Stored even when no source exists, because OnFrame and AddSfxAudio read it later.
  sfxToggle = flag;
  const float volume = flag ? 1.0f : 0.0f;
  for (auto* own : {&fx_scan_enemy, &oneShot, &playDanger, &runStep})
    if (*own) (*own)->SetVolume(volume);
  for (const auto& other : sfxAudioList_)
    if (other && other->Owner().ActiveInHierarchy()) other->SetVolume(volume);
}

void SoundManager::AddSfxAudio(eng::AudioSource* source) {
  if (!source) return;
  const eng::Handle<eng::AudioSource> handle(source);
  if (std::find(sfxAudioList_.begin(), sfxAudioList_.end(), handle) != sfxAudioList_.end()) return;
  // A late registration takes the current switch state at once instead of waiting for the next
  // SettingSfx.
  source->SetVolume(sfxToggle ? 1.0f : 0.0f);
  sfxAudioList_.push_back(handle);
}

// --- Clips

std::shared_ptr<const eng::AudioClip> SoundManager::GetAudio(std::string_view name) {
  if (name.empty()) return nullptr;
  // The map's transparent comparator lets the lookup use the string_view directly, so a cache hit
  // builds no string.
  const auto cached = audioClips_.find(name);
  if (cached != audioClips_.end() && cached->second) return cached->second;
  const std::string path = kClipFolder + std::string(name);
  eng::Resources& resources = GetWorld().GetResources();
  std::shared_ptr<const eng::AudioClip> clip;
  // Asking first keeps a missing clip out of the error log on every retry.
  if (resources.Exists(eng::AudioClip::kKind, path)) clip = resources.Load<eng::AudioClip>(path);
  // An entry that already exists here holds null from an earlier miss; skipping it is what limits
  // the warning to one per name.
  if (cached == audioClips_.end()) {
    if (!clip) eng::Log::Warning("SoundManager: no audio clip '", path, "'; the sound stays silent");
    audioClips_.emplace(std::string(name), clip);
  }
  // The caller shares ownership, so Clear() does not invalidate a clip someone still holds.
  return clip;
}

}  // namespace Database
