/*
 * Simulates playback without sound: each source in the handle map holds one main clip, with a
 * state and a time, and a list of one-shots that run beside it. Play and PlayOneShot log an event
 * stamped with the clock. Update moves the clock and then the times of every source, and is the
 * only place where a sound ends by itself. Playback and settings changes on a dead handle log a
 * warning and do nothing, while queries on one quietly return a neutral value.
 */
#include "engine/audio/RecordingAudioService.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {

// The lookup for calls that change a source; the const overload below serves queries and logs
// nothing. The pointer refers into the map and stays valid while other sources are added, but not
// once this source is destroyed.
RecordingAudioService::Source* RecordingAudioService::Find(AudioSourceHandle source, std::string_view operation) {
  const auto it = sources_.find(source);
  if (it != sources_.end()) return &it->second;
  Log::Warning("audio: ", operation, " on dead source ", source.id);
  return nullptr;
}

const RecordingAudioService::Source* RecordingAudioService::Find(AudioSourceHandle source) const {
  const auto it = sources_.find(source);
  return it == sources_.end() ? nullptr : &it->second;
}

int RecordingAudioService::OneShotCount(AudioSourceHandle source) const {
  const Source* s = Find(source);
  return s ? int(s->oneShots.size()) : 0;
}

AudioSourceHandle RecordingAudioService::CreateSource() {
  // The counter is raised before use, so the first source gets id 1.
  const AudioSourceHandle handle{++lastId_};
  sources_.emplace(handle, Source{});
  return handle;
}

// Drops the source with its one-shots. An unknown handle has no effect and no warning, and events
// already logged stay.
void RecordingAudioService::DestroySource(AudioSourceHandle source) { sources_.erase(source); }

bool RecordingAudioService::IsAlive(AudioSourceHandle source) const { return Find(source) != nullptr; }

void RecordingAudioService::SetClip(AudioSourceHandle handle, std::shared_ptr<const AudioClip> clip) {
  Source* s = Find(handle, "SetClip");
  // Setting the clip it already has leaves playback running. A different clip, null included,
  // stops the source, which keeps the rule that a playing or paused source has a clip; Advance and
  // SetPlaybackTime read the clip without checking. One-shots carry on.
  if (!s || s->clip == clip) return;
  s->clip = std::move(clip);
  s->state = State::Stopped;
  s->time = 0.0f;
}

std::shared_ptr<const AudioClip> RecordingAudioService::Clip(AudioSourceHandle source) const {
  const Source* s = Find(source);
  return s ? s->clip : nullptr;
}

void RecordingAudioService::Record(AudioSourceHandle handle, const Source& source, const AudioClip& clip,
                                   bool oneShot, float volume) {
  const AudioSourceSettings& st = source.settings;
  // A long headless run keeps only the latest starts; tests read far fewer.
  constexpr std::size_t kMaxEvents = 4096;
  // Half the log goes at once, so the shift is paid for once in about 2048 starts: at 4096 events
  // the oldest 2048 go and the new one makes 2049. Indices and references taken from Events() do
  // not survive this.
  if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
  events_.push_back(
      {clip.name, handle, oneShot, st.spatial, st.position, volume, st.pitch, !oneShot && st.loop, clock_});
}

void RecordingAudioService::Play(AudioSourceHandle handle) {
  Source* s = Find(handle, "Play");
  if (!s) return;
  if (!s->clip) {
    if (!s->warnedNoClip) Log::Warning("audio: Play on source ", handle.id, " that has no clip");
    s->warnedNoClip = true;
    return;
  }
  // A playing or paused source starts again from zero, and each such call logs another event.
  // One-shots are left alone.
  s->state = State::Playing;
  s->time = 0.0f;
  Record(handle, *s, *s->clip, false, s->settings.volume);
}

void RecordingAudioService::PlayOneShot(AudioSourceHandle handle, std::shared_ptr<const AudioClip> clip,
                                        float volumeScale) {
  Source* s = Find(handle, "PlayOneShot");
  if (!s || !clip) return;
  // A NaN or infinite scale counts as 1 and a negative one as 0.
  const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
  // Logged before the clip is moved into the list, since the event needs its name. Only the logged
  // volume is capped: volume 0.8 with scale 2 gives 1.6 and is logged as 1, while the one-shot
  // keeps scale 2.
  Record(handle, *s, *clip, true, std::min(s->settings.volume * scale, 1.0f));
  s->oneShots.push_back({std::move(clip), scale, 0.0f, false});
}

void RecordingAudioService::Stop(AudioSourceHandle handle) {
  Source* s = Find(handle, "Stop");
  if (!s) return;
  s->state = State::Stopped;
  s->time = 0.0f;
  s->oneShots.clear();
}

void RecordingAudioService::Pause(AudioSourceHandle handle) {
  Source* s = Find(handle, "Pause");
  if (!s) return;
  // A stopped main clip stays stopped, so a later Resume cannot start it. One-shots carry their
  // own pause flag.
  if (s->state == State::Playing) s->state = State::Paused;
  for (OneShot& o : s->oneShots) o.paused = true;
}

void RecordingAudioService::Resume(AudioSourceHandle handle) {
  Source* s = Find(handle, "Resume");
  if (!s) return;
  if (s->state == State::Paused) s->state = State::Playing;
  for (OneShot& o : s->oneShots) o.paused = false;
}

bool RecordingAudioService::IsPlaying(AudioSourceHandle source) const {
  const Source* s = Find(source);
  if (!s) return false;
  // A one-shot added to a paused source is not paused itself, so IsPlaying and IsPaused can both
  // be true.
  return s->state == State::Playing ||
         std::any_of(s->oneShots.begin(), s->oneShots.end(), [](const OneShot& o) { return !o.paused; });
}

bool RecordingAudioService::IsPaused(AudioSourceHandle source) const {
  const Source* s = Find(source);
  return s && s->state == State::Paused;
}

float RecordingAudioService::PlaybackTime(AudioSourceHandle source) const {
  const Source* s = Find(source);
  return s ? s->time : 0.0f;
}

void RecordingAudioService::SetPlaybackTime(AudioSourceHandle handle, float seconds) {
  Source* s = Find(handle, "SetPlaybackTime");
  // Leaving here when stopped also guarantees a clip for the clamp below. Seeking to the end does
  // not change the state; the next Update stops or wraps the clip.
  if (!s || s->state == State::Stopped || !std::isfinite(seconds)) return;
  s->time = std::clamp(seconds, 0.0f, s->clip->Length());
}

AudioSourceSettings RecordingAudioService::Settings(AudioSourceHandle source) const {
  const Source* s = Find(source);
  return s ? s->settings : AudioSourceSettings{};
}

void RecordingAudioService::SetSettings(AudioSourceHandle handle, const AudioSourceSettings& settings) {
  if (Source* s = Find(handle, "SetSettings")) s->settings = settings.Sanitized();
}

void RecordingAudioService::SetListener(const Vector3& position, const Quaternion& rotation) {
  listenerPosition_ = position;
  listenerRotation_ = rotation;
}

// Moves one source by real seconds scaled with its current pitch, so a pitch change also affects
// one-shots already running. With a 2 s clip at 1.5 s, pitch 2 and 0.5 s elapsed, the time becomes
// 2.5: a loop goes on at 0.5, otherwise the source stops at 2.
void RecordingAudioService::Advance(Source& s, float seconds) {
  const float step = seconds * s.settings.pitch;
  if (s.state == State::Playing) {
    const float length = s.clip->Length();
    s.time += step;
    if (s.time >= length) {
      // A clip of zero length stops even when looping, since fmod by zero gives NaN. For the rest,
      // fmod also handles a step that spans several loops.
      if (s.settings.loop && length > 0.0f) {
        s.time = std::fmod(s.time, length);
      } else {
        s.state = State::Stopped;
        s.time = length;
      }
    }
  }
  for (OneShot& o : s.oneShots) {
    if (!o.paused) o.time += step;
  }
  std::erase_if(s.oneShots, [](const OneShot& o) { return o.time >= o.clip->Length(); });
}

void RecordingAudioService::Update(float deltaSeconds) {
  // Only positive finite deltas pass, so the clock never runs backwards or turns into NaN.
  if (!std::isfinite(deltaSeconds) || deltaSeconds <= 0.0f) return;
  clock_ += deltaSeconds;
  for (auto& [handle, source] : sources_) Advance(source, deltaSeconds);
}

}  // namespace eng
