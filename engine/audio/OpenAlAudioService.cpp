/*
 * Implements the audio service by giving each handle a library source of its own, plus borrowed
 * voices for its one-shots. Clips are uploaded into buffers that sources playing the same clip
 * share. A typical call looks up the handle, makes this service's context current and then talks
 * to the library. Update has to run regularly: it moves the loopback mixer on, returns the voices
 * of finished one-shots to the pool and deletes the buffers of clips that nobody holds any more.
 */
#include "engine/audio/OpenAlAudioService.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/Log.h"

namespace eng {
namespace {

constexpr int kRenderChunkFrames = 4096;  // loopback frames mixed per library call

// Our world is left-handed (+Z forward); OpenAL's is right-handed (-Z forward).
void ToAl(const Vector3& v, ALfloat out[3]) {
  out[0] = v.x;
  out[1] = v.y;
  // Negating one axis switches handedness: (1, 2, 3) becomes (1, 2, -3). Positions and directions
  // convert alike.
  out[2] = -v.z;
}

void WarnOnAlError(const char* what) {
  // Reading the error also clears it. The library keeps the first error until it is read, so the
  // one reported may stem from a call before the named step.
  const ALenum code = alGetError();
  if (code != AL_NO_ERROR) Log::Warning("audio: OpenAL error ", code, " in ", what);
}

std::string DeviceName(ALCdevice* device) {
  const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
  // Building a std::string from a null pointer is undefined, hence the placeholder.
  return name ? name : "?";
}

}  // namespace

// Owns the device, the context and everything made on them. The open functions fill it step by
// step and just drop it on failure, so the destructor must cope with a missing context or device.
struct OpenAlAudioService::Impl {
  struct OneShot {
    ALuint al = 0;
    std::shared_ptr<const AudioClip> clip;  // keeps the buffer's clip alive while it sounds
    float volumeScale = 1.0f;
  };
  // One handle's state. The main voice and all one-shots share the settings, while each one-shot
  // adds its own volume scale.
  struct Source {
    ALuint al = 0;
    AudioSourceSettings settings;
    std::shared_ptr<const AudioClip> clip;
    bool started = false;       // Play was called since the last Stop or SetClip: a stop is the clip's end
    bool warnedNoClip = false;  // Play without a clip is reported once per source
    std::vector<OneShot> oneShots;
  };
  struct Buffer {
    std::weak_ptr<const AudioClip> clip;  // the buffer goes once the clip is gone
    ALuint al = 0;
  };

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool loopback = false;
  int mixRate = 0;        // loopback frames per second
  bool floatMix = false;  // loopback mixes floats (else 16-bit)
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  double pendingFrames = 0.0;     // loopback frames owed to Update's time, below one
  bool perSourceRolloff = false;  // the library lets each source pick its distance model
  bool canSpatialize = false;     // the library can turn panning off for 2-D sources
  std::unordered_map<AudioSourceHandle, Source> sources;
  // Incremented before use, so the first id is 1 and 0 stays free for no source.
  uint32_t lastId = 0;
  // Keyed by address without owning the clip. An address can be reused after a clip dies, so
  // BufferFor also compares the weak pointer.
  std::unordered_map<const AudioClip*, Buffer> buffers;
  // Voices here are stopped and have no buffer, but keep the gain, pitch and position of their
  // last use.
  std::vector<ALuint> idleVoices;  // library sources kept for later one-shots
  // Equals the summed sizes of all oneShots lists; paused one-shots and finished ones not yet
  // reclaimed count too.
  int sounding = 0;                // one-shots playing over all sources
  std::vector<float> scratch;      // loopback mix that Update throws away
  Vector3 listenerPosition;
  Quaternion listenerRotation;

  ~Impl() {
    Bind();
    // The order matters: Release moves one-shot voices into idleVoices, so the pool is deleted
    // after it. Buffers follow, since the library refuses to delete one still attached to a
    // source, and the context is made non-current before it is destroyed.
    for (auto& [handle, source] : sources) Release(source);
    if (!idleVoices.empty()) alDeleteSources(ALsizei(idleVoices.size()), idleVoices.data());
    for (auto& [key, buffer] : buffers) alDeleteBuffers(1, &buffer.al);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  // OpenAL keeps one current context per process; several services take turns.
  void Bind() const {
    // Has to come before any al call, which acts on whichever context is current. Another service
    // may have switched it since the last call.
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  bool Configure(std::string* error) {
    // A null context is accepted here so that both open functions can pass on the result of
    // alcCreateContext unchecked.
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
      if (error) *error = "cannot create an OpenAL context on " + DeviceName(device);
      return false;
    }
    // Extension queries need a current context, so they come after the switch above.
    perSourceRolloff = alIsExtensionPresent("AL_EXT_source_distance_model") == AL_TRUE;
    canSpatialize = alIsExtensionPresent("AL_SOFT_source_spatialize") == AL_TRUE;
    // Without this switch the library ignores the model set on a source and uses the context-wide
    // one chosen below.
    if (perSourceRolloff)
      alEnable(AL_SOURCE_DISTANCE_MODEL);
    else
      Log::Warning("audio: OpenAL has no per-source distance model; every source rolls off inversely");
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // Sources carry no velocities, so no Doppler shift.
    alDopplerFactor(0.0f);
    WarnOnAlError("context set-up");
    return true;
  }

  // The overload for operations that change a source: a dead handle is logged and gives nullptr.
  // The pointer stays valid until that source is erased, even when other sources are added.
  Source* Find(AudioSourceHandle handle, std::string_view operation) {
    const auto it = sources.find(handle);
    if (it != sources.end()) return &it->second;
    Log::Warning("audio: ", operation, " on dead source ", handle.id);
    return nullptr;
  }
  // The silent overload, for queries where a dead handle is an ordinary answer.
  const Source* Find(AudioSourceHandle handle) const {
    const auto it = sources.find(handle);
    return it == sources.end() ? nullptr : &it->second;
  }

  static ALint StateOf(ALuint al) {
    // Preset so that a failed query reads as neither playing, paused nor stopped.
    ALint state = AL_INITIAL;
    alGetSourcei(al, AL_SOURCE_STATE, &state);
    return state;
  }

  // Returns the clip's buffer, uploading it on first use. The result is 0 for a null, empty or
  // refused clip, and attaching 0 to a source simply detaches its buffer.
  ALuint BufferFor(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip || clip->samples.empty()) return 0;
    auto it = buffers.find(clip.get());
    if (it != buffers.end() && it->second.clip.lock() == clip) return it->second.al;
    if (it != buffers.end()) {  // a dead clip's buffer at a reused address
      // No source can still use this buffer: sources and one-shots hold their clip for as long as
      // its buffer is attached.
      alDeleteBuffers(1, &it->second.al);
      buffers.erase(it);
    }
    // Discards any older error, so the check after the upload judges these calls alone.
    alGetError();
    ALuint al = 0;
    alGenBuffers(1, &al);
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // The size is in bytes over all channels: one second of stereo at 44100 Hz is 88200 samples,
    // or 176400 bytes.
    alBufferData(al, format, clip->samples.data(), ALsizei(clip->samples.size() * sizeof(int16_t)),
                 clip->sampleRate);
    if (alGetError() != AL_NO_ERROR) {
      Log::Warning("audio: OpenAL refused the samples of clip \"", clip->name, "\"");
      alDeleteBuffers(1, &al);
      return 0;
    }
    buffers[clip.get()] = {clip, al};
    return al;
  }

  void Apply(ALuint al, const AudioSourceSettings& s, float volumeScale, bool loops) const {
    // A scale above 1 can lift a quiet source but never beyond full gain: 0.3 * 2 gives 0.6, while
    // 0.8 * 2 is cut to 1.
    alSourcef(al, AL_GAIN, std::min(s.volume * volumeScale, 1.0f));
    alSourcef(al, AL_PITCH, s.pitch);
    alSourcei(al, AL_LOOPING, loops ? AL_TRUE : AL_FALSE);
    ALfloat position[3] = {0, 0, 0};
    if (s.spatial) ToAl(s.position, position);
    // A 2-D source sits at the origin relative to the listener with no roll-off, so it follows the
    // listener and distance never weakens it.
    alSourcei(al, AL_SOURCE_RELATIVE, s.spatial ? AL_FALSE : AL_TRUE);
    alSourcefv(al, AL_POSITION, position);
    alSourcef(al, AL_REFERENCE_DISTANCE, s.minDistance);
    alSourcef(al, AL_MAX_DISTANCE, s.maxDistance);
    alSourcef(al, AL_ROLLOFF_FACTOR, s.spatial ? 1.0f : 0.0f);
    // With minDistance 1 and maxDistance 5, a source 3 metres away gets gain 1/3 from the inverse
    // model and 0.5 from the linear one, which reaches silence at 5.
    if (perSourceRolloff) {
      alSourcei(al, AL_DISTANCE_MODEL,
                s.rolloff == AudioRolloff::Linear ? AL_LINEAR_DISTANCE_CLAMPED : AL_INVERSE_DISTANCE_CLAMPED);
    }
    // Stereo clips are panned too when positional, so they also fade with distance.
    if (canSpatialize) alSourcei(al, AL_SOURCE_SPATIALIZE_SOFT, s.spatial ? AL_TRUE : AL_FALSE);
  }

  void ApplyAll(const Source& s) const {
    Apply(s.al, s.settings, 1.0f, s.settings.loop);
    // Changes also reach one-shots already sounding. They never loop, because a looping one would
    // never stop and its voice would never be reclaimed.
    for (const OneShot& o : s.oneShots) Apply(o.al, s.settings, o.volumeScale, false);
  }

  // Gives a pooled voice or a new one, or 0 when the library has none left. The caller must Apply
  // settings before playing, as a pooled voice still has its old ones.
  ALuint TakeVoice() {
    if (!idleVoices.empty()) {
      const ALuint al = idleVoices.back();
      idleVoices.pop_back();
      return al;
    }
    alGetError();
    ALuint al = 0;
    alGenSources(1, &al);
    return alGetError() == AL_NO_ERROR ? al : 0;
  }

  // Detaching the buffer lets it be deleted later. The caller must then drop the entry from
  // oneShots, or the voice would be released twice.
  void ReleaseVoice(OneShot& o) {
    alSourceStop(o.al);
    alSourcei(o.al, AL_BUFFER, 0);
    idleVoices.push_back(o.al);
    --sounding;
  }

  void StopOneShots(Source& s) {
    for (OneShot& o : s.oneShots) ReleaseVoice(o);
    s.oneShots.clear();
  }

  // Frees the library side only; the caller erases the map entry or is tearing everything down.
  void Release(Source& s) {
    StopOneShots(s);
    alSourceStop(s.al);
    alDeleteSources(1, &s.al);
  }

  void ReclaimFinishedOneShots() {
    for (auto& [handle, source] : sources) {
      std::erase_if(source.oneShots, [&](OneShot& o) {
        // Paused one-shots are not stopped, so they keep their voice and can be resumed.
        if (StateOf(o.al) != AL_STOPPED) return false;
        ReleaseVoice(o);
        return true;
      });
    }
  }

  void DropBuffersOfGoneClips() {
    std::erase_if(buffers, [](auto& entry) {
      if (!entry.second.clip.expired()) return false;
      alDeleteBuffers(1, &entry.second.al);
      return true;
    });
  }

  // Writes frames * 2 interleaved floats to out, which must have room for them.
  void Mix(float* out, int frames) {
    if (floatMix) {
      renderSamples(device, out, frames);
      return;
    }
    std::vector<int16_t> pcm(std::size_t(frames) * 2);
    renderSamples(device, pcm.data(), frames);
    // Dividing by 32768 maps -32768 to exactly -1 and 16384 to 0.5; the top value, 32767, lands
    // just below 1.
    std::transform(pcm.begin(), pcm.end(), out, [](int16_t v) { return float(v) / 32768.0f; });
  }

  std::vector<float> RenderFrames(int frames) {
    std::vector<float> out(std::size_t(std::max(frames, 0)) * 2);
    // 10000 frames are mixed as 4096, 4096 and 1808. A negative count skips the loop and gives an
    // empty result.
    for (int done = 0; done < frames; done += kRenderChunkFrames) {
      Mix(out.data() + std::size_t(done) * 2, std::min(kRenderChunkFrames, frames - done));
    }
    return out;
  }

  // Mixes and discards: what moves a loopback mixer's sources on.
  void Advance(int frames) {
    // One chunk is enough, since each pass overwrites the last.
    scratch.resize(std::size_t(kRenderChunkFrames) * 2);
    for (int done = 0; done < frames; done += kRenderChunkFrames) {
      Mix(scratch.data(), std::min(kRenderChunkFrames, frames - done));
    }
  }
};

OpenAlAudioService::OpenAlAudioService(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here because destroying the unique_ptr needs the complete Impl.
OpenAlAudioService::~OpenAlAudioService() = default;

std::unique_ptr<OpenAlAudioService> OpenAlAudioService::OpenDevice(std::string* error) {
  auto impl = std::make_unique<Impl>();
  // Null picks the default device. From here on Impl owns it, so every early return closes it
  // again.
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    if (error) *error = "no OpenAL output device opens (ALSOFT_DRIVERS=null gives a silent one)";
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->Configure(error)) return nullptr;
  Log::Info("audio: playing on ", DeviceName(impl->device));
  return std::unique_ptr<OpenAlAudioService>(new OpenAlAudioService(std::move(impl)));
}

std::unique_ptr<OpenAlAudioService> OpenAlAudioService::OpenLoopback(std::string* error, int mixRate) {
  // Asked with a null device because none is open yet; the extension's functions are then fetched
  // by name.
  if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback") != ALC_TRUE) {
    if (error) *error = "OpenAL lacks the ALC_SOFT_loopback extension";
    return nullptr;
  }
  const auto openLoopback =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  const auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto impl = std::make_unique<Impl>();
  impl->renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  impl->device = openLoopback ? openLoopback(nullptr) : nullptr;
  if (!impl->device || !formatSupported || !impl->renderSamples) {
    if (error) *error = "cannot open an OpenAL loopback device";
    return nullptr;
  }
  impl->loopback = true;
  // The clamped rate is also the one requested for the context and used by Update, so MixRate can
  // differ from what the caller asked for.
  impl->mixRate = std::clamp(mixRate, 8000, 192000);
  // Floats are preferred; otherwise the mixer delivers 16-bit samples and Mix converts them.
  impl->floatMix = formatSupported(impl->device, impl->mixRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT) == ALC_TRUE;
  // Plain stereo panning without head-related filters, so levels are predictable.
  const ALCint sampleType = impl->floatMix ? ALC_FLOAT_SOFT : ALC_SHORT_SOFT;
  // Key and value pairs, ended by a single 0.
  const ALCint attributes[] = {
      ALC_FREQUENCY, impl->mixRate,
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
      ALC_FORMAT_TYPE_SOFT, sampleType,
      ALC_HRTF_SOFT, ALC_FALSE,
      0};
  impl->context = alcCreateContext(impl->device, attributes);
  if (!impl->Configure(error)) return nullptr;
  return std::unique_ptr<OpenAlAudioService>(new OpenAlAudioService(std::move(impl)));
}

std::vector<float> OpenAlAudioService::Render(int frames) {
  if (!impl_->loopback) {
    Log::Warning("audio: Render is for the loopback mixer; this service plays on a device");
    return {};
  }
  impl_->Bind();
  // These frames come on top of those Update mixes: the sources move on by them, and pendingFrames
  // is left alone.
  return impl_->RenderFrames(frames);
}

// Stays 0 for a service on a device.
int OpenAlAudioService::MixRate() const { return impl_->mixRate; }

AudioOutput OpenAlAudioService::Output() const {
  return impl_->loopback ? AudioOutput::Loopback : AudioOutput::Device;
}

AudioSourceHandle OpenAlAudioService::CreateSource() {
  impl_->Bind();
  alGetError();
  ALuint al = 0;
  alGenSources(1, &al);
  if (alGetError() != AL_NO_ERROR) {
    Log::Warning("audio: OpenAL has no more sources; CreateSource gives a dead handle");
    return {};
  }
  const AudioSourceHandle handle{++impl_->lastId};
  Impl::Source& s = impl_->sources[handle];
  s.al = al;
  // Pushes the default settings at once, so a source is 2-D until told otherwise instead of having
  // the library's own defaults.
  impl_->ApplyAll(s);
  return handle;
}

void OpenAlAudioService::DestroySource(AudioSourceHandle handle) {
  const auto it = impl_->sources.find(handle);
  // Destroying a dead or empty handle is silently accepted. For a live one, its one-shots are cut
  // off too.
  if (it == impl_->sources.end()) return;
  impl_->Bind();
  impl_->Release(it->second);
  impl_->sources.erase(it);
}

bool OpenAlAudioService::IsAlive(AudioSourceHandle handle) const { return impl_->Find(handle) != nullptr; }

void OpenAlAudioService::SetClip(AudioSourceHandle handle, std::shared_ptr<const AudioClip> clip) {
  Impl::Source* s = impl_->Find(handle, "SetClip");
  // Setting the same clip again leaves playback undisturbed.
  if (!s || s->clip == clip) return;
  impl_->Bind();
  // The library rejects a buffer change on a playing or paused source, so it is stopped first.
  // One-shots play on.
  alSourceStop(s->al);
  alSourcei(s->al, AL_BUFFER, ALint(impl_->BufferFor(clip)));
  s->clip = std::move(clip);
  s->started = false;
  WarnOnAlError("SetClip");
}

std::shared_ptr<const AudioClip> OpenAlAudioService::Clip(AudioSourceHandle handle) const {
  const Impl::Source* s = impl_->Find(handle);
  return s ? s->clip : nullptr;
}

void OpenAlAudioService::Play(AudioSourceHandle handle) {
  Impl::Source* s = impl_->Find(handle, "Play");
  if (!s) return;
  if (!s->clip) {
    if (!s->warnedNoClip) Log::Warning("audio: Play on source ", handle.id, " that has no clip");
    s->warnedNoClip = true;
    return;
  }
  impl_->Bind();
  // Rewind first: playing a paused source would resume it instead of starting over.
  alSourceRewind(s->al);
  alSourcePlay(s->al);
  s->started = true;
  WarnOnAlError("Play");
}

void OpenAlAudioService::PlayOneShot(AudioSourceHandle handle, std::shared_ptr<const AudioClip> clip,
                                     float volumeScale) {
  Impl::Source* s = impl_->Find(handle, "PlayOneShot");
  if (!s || !clip) return;
  impl_->Bind();
  // Checked before the upload, so a dropped one-shot costs no buffer.
  if (impl_->sounding >= kMaxOneShots) {
    Log::Warning("audio: ", kMaxOneShots, " one-shots already sound; \"", clip->name, "\" is dropped");
    return;
  }
  const ALuint buffer = impl_->BufferFor(clip);
  const ALuint voice = buffer ? impl_->TakeVoice() : 0;
  if (!voice) return;
  // A non-finite scale counts as 1 and a negative one as 0, which plays silently but still takes
  // up a voice.
  const float scale = std::isfinite(volumeScale) ? std::max(volumeScale, 0.0f) : 1.0f;
  impl_->Apply(voice, s->settings, scale, false);
  alSourcei(voice, AL_BUFFER, ALint(buffer));
  alSourcePlay(voice);
  // The entry takes over the clip reference, which keeps the buffer from being dropped while the
  // voice uses it.
  s->oneShots.push_back({voice, std::move(clip), scale});
  ++impl_->sounding;
  WarnOnAlError("PlayOneShot");
}

void OpenAlAudioService::Stop(AudioSourceHandle handle) {
  Impl::Source* s = impl_->Find(handle, "Stop");
  if (!s) return;
  impl_->Bind();
  alSourceStop(s->al);
  // Makes PlaybackTime read 0 after an explicit stop, where a clip that ran out reads its full
  // length.
  s->started = false;
  impl_->StopOneShots(*s);
}

void OpenAlAudioService::Pause(AudioSourceHandle handle) {
  Impl::Source* s = impl_->Find(handle, "Pause");
  if (!s) return;
  impl_->Bind();
  if (Impl::StateOf(s->al) == AL_PLAYING) alSourcePause(s->al);
  for (const Impl::OneShot& o : s->oneShots) {
    if (Impl::StateOf(o.al) == AL_PLAYING) alSourcePause(o.al);
  }
}

void OpenAlAudioService::Resume(AudioSourceHandle handle) {
  Impl::Source* s = impl_->Find(handle, "Resume");
  if (!s) return;
  impl_->Bind();
  // Only paused voices are played: playing a stopped one would start it from the beginning, so
  // finished sounds would be heard again.
  if (Impl::StateOf(s->al) == AL_PAUSED) alSourcePlay(s->al);
  for (const Impl::OneShot& o : s->oneShots) {
    if (Impl::StateOf(o.al) == AL_PAUSED) alSourcePlay(o.al);
  }
}

bool OpenAlAudioService::IsPlaying(AudioSourceHandle handle) const {
  const Impl::Source* s = impl_->Find(handle);
  if (!s) return false;
  impl_->Bind();
  if (Impl::StateOf(s->al) == AL_PLAYING) return true;
  // A source whose main clip is silent still counts as playing while one of its one-shots sounds.
  // IsPaused looks at the main voice alone.
  return std::any_of(s->oneShots.begin(), s->oneShots.end(),
                     [](const Impl::OneShot& o) { return Impl::StateOf(o.al) == AL_PLAYING; });
}

bool OpenAlAudioService::IsPaused(AudioSourceHandle handle) const {
  const Impl::Source* s = impl_->Find(handle);
  if (!s) return false;
  impl_->Bind();
  return Impl::StateOf(s->al) == AL_PAUSED;
}

float OpenAlAudioService::PlaybackTime(AudioSourceHandle handle) const {
  const Impl::Source* s = impl_->Find(handle);
  if (!s || !s->clip) return 0.0f;
  impl_->Bind();
  const ALint state = Impl::StateOf(s->al);
  // The library reports offset 0 once a source has stopped, so the end is told from the flag: a
  // 2-second clip that ran out reads 2, and after Stop it reads 0.
  if (state == AL_STOPPED) return s->started ? s->clip->Length() : 0.0f;
  ALfloat seconds = 0.0f;
  alGetSourcef(s->al, AL_SEC_OFFSET, &seconds);
  return seconds;
}

void OpenAlAudioService::SetPlaybackTime(AudioSourceHandle handle, float seconds) {
  Impl::Source* s = impl_->Find(handle, "SetPlaybackTime");
  if (!s || !s->clip || !std::isfinite(seconds)) return;
  impl_->Bind();
  const ALint state = Impl::StateOf(s->al);
  // Seeking applies only to a source that is playing or paused; Play starts from the beginning
  // anyway.
  if (state != AL_PLAYING && state != AL_PAUSED) return;
  // The library rejects an offset at or past the end; stop a hair before it.
  const float last = std::max(0.0f, s->clip->Length() - 1.0f / float(s->clip->sampleRate));
  // The limit is one frame before the end: for one second at 44100 Hz, about 0.99998.
  alSourcef(s->al, AL_SEC_OFFSET, std::clamp(seconds, 0.0f, last));
  WarnOnAlError("SetPlaybackTime");
}

AudioSourceSettings OpenAlAudioService::Settings(AudioSourceHandle handle) const {
  const Impl::Source* s = impl_->Find(handle);
  return s ? s->settings : AudioSourceSettings{};
}

void OpenAlAudioService::SetSettings(AudioSourceHandle handle, const AudioSourceSettings& settings) {
  Impl::Source* s = impl_->Find(handle, "SetSettings");
  if (!s) return;
  impl_->Bind();
  // The cleaned values are what is stored, so Settings may return something other than what was
  // passed in.
  s->settings = settings.Sanitized();
  impl_->ApplyAll(*s);
  WarnOnAlError("SetSettings");
}

void OpenAlAudioService::SetListener(const Vector3& position, const Quaternion& rotation) {
  impl_->Bind();
  // Kept in world coordinates, so the getters need no conversion back.
  impl_->listenerPosition = position;
  impl_->listenerRotation = rotation;
  ALfloat at[3];
  ALfloat where[3];
  ToAl(position, where);
  ToAl(rotation * Vector3::Forward(), at);
  ALfloat up[3];
  ToAl(rotation * Vector3::Up(), up);
  // The library wants the forward vector first, then up. With no rotation, forward (0, 0, 1) is
  // sent as (0, 0, -1).
  const ALfloat orientation[6] = {at[0], at[1], at[2], up[0], up[1], up[2]};
  alListenerfv(AL_POSITION, where);
  alListenerfv(AL_ORIENTATION, orientation);
}

Vector3 OpenAlAudioService::ListenerPosition() const { return impl_->listenerPosition; }
Quaternion OpenAlAudioService::ListenerRotation() const { return impl_->listenerRotation; }

void OpenAlAudioService::Update(float deltaSeconds) {
  impl_->Bind();
  if (impl_->loopback && std::isfinite(deltaSeconds) && deltaSeconds > 0.0f) {
    // The fraction is carried over so that rounding loses no time: at 44100 Hz a delta of 0.125 is
    // 5512.5 frames, so one call mixes 5512 and the next 5513. On a device the library plays on by
    // itself and this is skipped.
    impl_->pendingFrames += double(deltaSeconds) * impl_->mixRate;
    const int frames = int(impl_->pendingFrames);
    impl_->pendingFrames -= frames;
    impl_->Advance(frames);
  }
  // Reclaiming comes first because a finished one-shot may hold the last reference to its clip,
  // whose buffer can then go in the same call.
  impl_->ReclaimFinishedOneShots();
  impl_->DropBuffersOfGoneClips();
}

}  // namespace eng
