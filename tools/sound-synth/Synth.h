#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace synth {

enum class Wave {
  Sine,
  Square,
  Saw,
  Triangle,
  Noise,  // white noise through a low-pass at the layer's frequency
  Hiss,   // white noise through a high-pass at the layer's frequency
};

// One sound event inside a clip. Times in seconds, frequencies in hertz.
struct Layer {
  Wave wave = Wave::Sine;
  float start = 0.0f;      // when it begins in the clip
  float length = 0.1f;     // how long it lasts
  float fromHz = 440.0f;   // pitch (noise: filter cutoff) at the start...
  float toHz = 0.0f;       // ...sweeping exponentially to this at the end; 0 keeps fromHz
  float gain = 1.0f;       // peak level before the clip is normalised
  float attack = 0.002f;   // linear fade-in
  float decay = 0.0f;      // exponential decay time constant after the attack; 0 holds the level
  float release = 0.01f;   // linear fade-out at the end
  float wobbleHz = 0.0f;   // amplitude modulation rate...
  float wobble = 0.0f;     // ...and depth 0..1
  float vibratoHz = 0.0f;  // pitch modulation rate...
  float vibrato = 0.0f;    // ...and depth as a fraction of the pitch
  float cutoffHz = 0.0f;   // low-pass on tonal waves; 0 for none
};

// A step sequence: each space-separated token of `steps` is one step of `stepSeconds`: "." rests,
// "x" plays `voice` as it is, a note name ("A2", "C#4", "Eb3") plays it at that pitch.
struct Pattern {
  Layer voice;
  float stepSeconds = 0.125f;
  std::string_view steps;
};

struct Recipe {
  std::string_view name;  // the clip's name: written as <name>.wav
  float length = 0.5f;    // seconds
  float peak = 0.7f;      // the loudest sample after normalising, 0..1
  float loopFade = 0.0f;  // for loops: seconds of the tail cross-faded into the head
  std::vector<Layer> layers = {};
  std::vector<Pattern> patterns = {};
};

// Pitch of a note name ("A4" = 440); 0 for a malformed name.
float NoteHz(std::string_view note);

// Renders a recipe to mono 16-bit samples. Same recipe and rate, same samples, every run.
std::vector<int16_t> Render(const Recipe& recipe, int sampleRate);

}  // namespace synth
