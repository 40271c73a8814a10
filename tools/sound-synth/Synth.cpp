/*
 * Turns a recipe into 16-bit samples by summing its layers in a buffer of doubles and scaling the
 * sum once at the end. Render first has Expand turn patterns into more layers, with NoteHz giving
 * the pitches, then RenderLayer adds each layer into the shared mix. The loop fold or the end fade
 * comes next, and only then is the loudest sample measured. Noise is seeded from the clip's name
 * and the layer's index, so renaming a clip or reordering its layers changes its hiss.
 */
#include "tools/sound-synth/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Deterministic noise: the same clip name always gives the same hiss.
class Noise {
 public:
  // A state of zero would stay zero under the shifts and xors, so a zero seed is replaced.
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x1234567u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return double(state_) / double(0xFFFFFFFFu) * 2.0 - 1.0;
  }

 private:
  uint32_t state_;
};

// 32-bit FNV-1a. The cast to uint8_t gives the same hash whether char is signed or not.
uint32_t Hash(std::string_view text) {
  uint32_t h = 2166136261u;
  for (char c : text) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

double Envelope(const Layer& l, double t) {
  double level = l.attack > 0.0f && t < l.attack ? t / l.attack : 1.0;
  if (l.decay > 0.0f && t > l.attack) level *= std::exp(-(t - l.attack) / l.decay);
  const double left = l.length - t;
  if (l.release > 0.0f && left < l.release) level *= std::max(0.0, left / l.release);
  // Swings between full level and 1 - wobble: a wobble of 0.4 dips to 0.6 half-way through each
  // cycle.
  if (l.wobble > 0.0f) level *= 1.0 - l.wobble * 0.5 * (1.0 - std::cos(kTwoPi * l.wobbleHz * t));
  return level;
}

// Phase counts cycles, not radians; only its fraction matters. The triangle gives -1 at 0, 1 at
// 0.5 and 0 at 0.75.
double Oscillator(Wave wave, double phase) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Wave::Saw: return 2.0 * p - 1.0;
    case Wave::Triangle: return p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p;
    // RenderLayer makes both noises itself and doesn't call this for them.
    case Wave::Noise:
    case Wave::Hiss: return 0.0;
  }
  return 0.0;
}

// One-pole low-pass coefficient for a cutoff.
double PoleFor(double hz, int rate) { return 1.0 - std::exp(-kTwoPi * std::max(hz, 1.0) / rate); }

// Adds to what is already in the buffer; a layer that runs past the end is cut off there.
void RenderLayer(const Layer& l, uint32_t seed, int rate, std::vector<double>& out) {
  Noise noise(seed);
  const double to = l.toHz > 0.0f ? l.toHz : l.fromHz;
  const std::size_t first = std::size_t(std::lround(l.start * rate));
  const std::size_t count = std::size_t(std::lround(l.length * rate));
  double phase = 0.0;
  double low = 0.0;  // filter state
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = double(i) / rate;
    // Equal times give equal pitch ratios: a sweep from 200 to 800 passes 400 half-way.
    double hz = l.fromHz * std::pow(to / l.fromHz, t / l.length);
    if (l.vibrato > 0.0f) hz *= 1.0 + l.vibrato * std::sin(kTwoPi * l.vibratoHz * t);
    double v = 0.0;
    if (l.wave == Wave::Noise || l.wave == Wave::Hiss) {
      const double white = noise.Next();
      low += PoleFor(hz, rate) * (white - low);
      // What the low-pass leaves out of the white noise is its high-pass.
      v = l.wave == Wave::Noise ? low : white - low;
    } else {
      // Phase is accumulated rather than computed as hz * t, so the wave stays continuous while
      // sweep and vibrato change hz.
      phase += hz / rate;
      v = Oscillator(l.wave, phase);
      if (l.cutoffHz > 0.0f) {
        low += PoleFor(l.cutoffHz, rate) * (v - low);
        v = low;
      }
    }
    out[first + i] += v * l.gain * Envelope(l, t);
  }
}

// The step number sets the start time: in "x . A4" with steps of 0.125 s, A4 begins 0.25 s after
// the voice's own start.
std::vector<Layer> Expand(const Pattern& p) {
  std::vector<Layer> layers;
  std::string_view rest = p.steps;
  for (int step = 0; !rest.empty(); ++step) {
    const std::size_t space = rest.find(' ');
    const std::string_view token = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    if (token.empty()) {
      // Cancels the loop's increment, so extra spaces take no time, unlike a rest.
      --step;  // several spaces in a row
      continue;
    }
    if (token == ".") continue;
    Layer l = p.voice;
    l.start += float(step) * p.stepSeconds;
    if (token != "x") {
      const float hz = NoteHz(token);
      // Keeps the voice's sweep as a ratio: a voice going from 400 to 200 played at A4 goes from
      // 440 to 220.
      const float sweep = l.toHz > 0.0f ? l.toHz / l.fromHz : 1.0f;
      l.fromHz = hz;
      l.toHz = hz * sweep;
    }
    layers.push_back(l);
  }
  return layers;
}

}  // namespace

float NoteHz(std::string_view note) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0.0f;
  int semitone = kSemitone[note[0] - 'A'];
  std::size_t at = 1;
  if (note[at] == '#')
    ++semitone, ++at;
  else if (note[at] == 'b')
    --semitone, ++at;
  // The length test comes first, so a name that ends after its accidental, such as "A#", is
  // refused before note[at] is read.
  if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return 0.0f;
  // Semitones counted so that A4 is (4 + 1) * 12 + 9 = 69, the 440 Hz reference; Eb3 is 51.
  const int midi = (note[at] - '0' + 1) * 12 + semitone;
  return float(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::vector<int16_t> Render(const Recipe& recipe, int rate) {
  std::vector<Layer> layers = recipe.layers;
  for (const Pattern& p : recipe.patterns) {
    const auto expanded = Expand(p);
    layers.insert(layers.end(), expanded.begin(), expanded.end());
  }
  const std::size_t frames = std::size_t(std::lround(recipe.length * rate));
  const std::size_t fade = std::size_t(std::lround(recipe.loopFade * rate));
  // The extra `fade` frames hold the sound that continues past the loop's end.
  std::vector<double> mix(frames + fade, 0.0);
  const uint32_t seed = Hash(recipe.name);
  for (std::size_t i = 0; i < layers.size(); ++i)
    RenderLayer(layers[i], seed + uint32_t(i) * 0x9E3779B9u, rate, mix);

  // A loop's tail runs on past its end; folding it over the head hides the seam.
  for (std::size_t i = 0; i < fade && i < frames; ++i) {
    // Frame 0 is taken wholly from the frame that follows the last one kept, so the jump back to
    // the start is continuous; the head's own sound then takes over.
    const double w = double(i) / double(fade);
    mix[i] = mix[i] * w + mix[frames + i] * (1.0 - w);
  }
  mix.resize(frames);
  // A clip that is not a loop must not end on a click, even when a layer runs past its end.
  if (fade == 0) {
    // About 5 ms, 110 samples at 22050 Hz; the very last sample becomes zero.
    const std::size_t tail = std::min(frames, std::size_t(rate / 200));
    for (std::size_t i = 0; i < tail; ++i) mix[frames - 1 - i] *= double(i) / double(tail);
  }

  double loudest = 0.0;
  for (double v : mix) loudest = std::max(loudest, std::abs(v));
  // A silent mix has nothing to scale and stays silent instead of dividing by zero.
  const double scale = loudest > 0.0 ? recipe.peak / loudest : 0.0;
  std::vector<int16_t> samples(frames);
  std::transform(mix.begin(), mix.end(), samples.begin(),
                 [&](double v) { return int16_t(std::lround(std::clamp(v * scale, -1.0, 1.0) * 32767.0)); });
  return samples;
}

}  // namespace synth
