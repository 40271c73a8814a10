/*
 * Prices the audio code at three levels: decoding a WAV, updating a service directly, and running
 * a world whose audio system drives the sources. All of them use the same generated tone, so no
 * sound file is needed. Setup, including starting the sources, stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/OpenAlAudioService.h"
#include "engine/audio/RecordingAudioService.h"
#include "engine/core/World.h"

namespace {

// A mono sine at 22050 samples a second. A step of 0.125 radians a sample comes to about 439 Hz,
// and the peak of 8000 stays well inside 16 bits. Two seconds make 44100 samples.
std::shared_ptr<const eng::AudioClip> Tone(float seconds) {
  std::vector<int16_t> samples(std::size_t(seconds * 22050));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = int16_t(8000 * std::sin(0.125 * double(i)));
  return eng::AudioClip::FromSamples("tone", 1, 22050, std::move(samples));
}

// Decoding a one-second clip, as the sound cache does on a first request.
void BM_DecodeWavOneSecond(benchmark::State& state) {
  const auto bytes = Tone(1.0f)->EncodeWav();
  for (auto _ : state) benchmark::DoNotOptimize(eng::AudioClip::DecodeWav(bytes, "tone.wav"));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_DecodeWavOneSecond);

// One frame of a busy scene: `range(0)` sources playing, each moved every frame.
template <class Make>
void RunFrames(benchmark::State& state, Make make) {
  // The caller's factory chooses the service, so both service benchmarks put the same load on
  // different backends.
  auto audio = make();
  const auto clip = Tone(2.0f);
  std::vector<eng::AudioSourceHandle> sources;
  for (int i = 0; i < state.range(0); ++i) {
    const auto s = audio->CreateSource();
    audio->SetClip(s, clip);
    audio->SetLoop(s, true);
    audio->SetSpatial(s, true);
    audio->Play(s);
    sources.push_back(s);
  }
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    // Adding i to the phase gives the sources different x positions between -1 and 1, all at z 5.
    for (std::size_t i = 0; i < sources.size(); ++i)
      audio->SetPosition(sources[i], {std::sin(t + float(i)), 0, 5});
    audio->Update(1.0f / 60.0f);
  }
}

void BM_RecordingFrame(benchmark::State& state) {
  RunFrames(state, [] { return std::make_unique<eng::RecordingAudioService>(); });
}
BENCHMARK(BM_RecordingFrame)->Arg(64);

void BM_LoopbackMixFrame(benchmark::State& state) {
  RunFrames(state, [] { return eng::OpenAlAudioService::OpenLoopback(); });
}
// Two source counts let the cost of an added source be told from the fixed cost of a mix.
BENCHMARK(BM_LoopbackMixFrame)->Arg(8)->Arg(32);

// A world frame with `range(0)` looping 3-D sources on moving objects: the audio system's
// late-frame step follows every object and advances the recording service.
void BM_SceneSourcesFrame(benchmark::State& state) {
  eng::World world;
  eng::InstallAudio(world, eng::AudioOutput::Recording);
  const auto clip = Tone(2.0f);
  std::vector<eng::SceneObject*> objects;
  for (int i = 0; i < state.range(0); ++i) {
    eng::SceneObject& o = world.CreateObject("Speaker");
    auto& source = o.AddComponent<eng::AudioSource>();
    source.SetSpatialBlend(1.0f);
    source.SetLoop(true);
    source.SetClip(clip);
    source.Play();
    objects.push_back(&o);
  }
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    // Moves the objects alone; carrying their positions over to the sources is part of the work
    // being timed.
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetPosition({std::sin(t + float(i)), 0, 5});
    world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
  }
}
BENCHMARK(BM_SceneSourcesFrame)->Arg(64);

}  // namespace
