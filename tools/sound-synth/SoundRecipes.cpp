/*
 * Describes the game's sounds as data: each recipe has a name, a length in seconds, a peak and
 * either a list of layers or a set of note patterns, and no samples are computed here. Small
 * instrument functions turn a few numbers into layer lists, At delays and scales such a list, and
 * Join lays lists over one another, so the calls nest freely. Build collects the results through
 * its add and loop helpers, while the two music tracks are pushed directly because they use
 * patterns. SoundRecipes runs Build on its first call and hands out the same table from then on.
 */
#include "tools/sound-synth/SoundRecipes.h"


namespace synth {
namespace {

using L = std::vector<Layer>;

// Lists are put together without moving them in time, so parts sound at once unless At has shifted
// them. An empty list adds nothing, which the ambience table relies on.
L Join(std::initializer_list<L> parts) {
  L all;
  for (const L& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Shifts every layer by `seconds` and scales its gain.
L At(float seconds, L layers, float gain = 1.0f) {
  // The list is taken by value, so the caller's copy stays as it was. Offsets add and gains
  // multiply, so inner timing and balance survive: At(0.45, Chime("E5 B5", 0.06, ...), 0.6) starts
  // its notes at 0.45 and 0.51 s, with gains of 0.6 for the notes and 0.18 for their octaves.
  for (Layer& l : layers) {
    l.start += seconds;
    l.gain *= gain;
  }
  return layers;
}

// --- Instruments: each returns the layers of one kind of sound, tuned by a few numbers.

// A gunshot: a bright crack, a noisy body that rings for `tail` seconds and a low thump.
L Gunshot(float crackHz, float tail, float thumpHz) {
  // The tail sets the body alone; crack and thump keep fixed lengths. Gunshot(6000, 0.2, 160)
  // gives a crack falling from 6000 to 1800 Hz, a body 0.3 s long with a decay of 0.07 s, and a
  // thump falling from 160 to 64 Hz.
  return {
      {.wave = Wave::Noise, .length = 0.06f, .fromHz = crackHz, .toHz = crackHz * 0.3f, .gain = 1.0f, .attack = 0.0005f, .decay = 0.015f},
      {.wave = Wave::Noise, .length = tail + 0.1f, .fromHz = 2500, .toHz = 300, .gain = 0.8f, .attack = 0.001f, .decay = tail * 0.35f},
      {.wave = Wave::Sine, .length = 0.15f, .fromHz = thumpHz, .toHz = thumpHz * 0.4f, .gain = 0.9f, .attack = 0.001f, .decay = 0.04f},
  };
}

// An explosion of about `seconds`: a sweeping roar over a deep boom.
L Explosion(float seconds, float boomHz) {
  // Roar and boom scale with the duration, but the opening hiss stays at 0.25 s. Explosion(1.2,
  // 70) has a 1.2 s roar and a 0.84 s boom that falls from 70 to 24.5 Hz.
  return {
      {.wave = Wave::Noise, .length = seconds, .fromHz = 3500, .toHz = 120, .gain = 1.0f, .attack = 0.003f, .decay = seconds * 0.3f},
      {.wave = Wave::Sine, .length = seconds * 0.7f, .fromHz = boomHz, .toHz = boomHz * 0.35f, .gain = 1.0f, .attack = 0.002f, .decay = seconds * 0.2f},
      {.wave = Wave::Hiss, .length = 0.25f, .fromHz = 3000, .gain = 0.4f, .attack = 0.001f, .decay = 0.06f},
  };
}

// Struck metal: three inharmonic partials ringing out.
L Metal(float hz, float ring) {
  // Higher partials die away sooner, with decays of 0.3, 0.2 and 0.1 of the ring. The top one lies
  // at 5.4 times hz, so Metal(3600, ...) already reaches 19440 Hz; keep that product below half
  // the output's sample rate or it will alias.
  return {
      {.wave = Wave::Sine, .length = ring, .fromHz = hz, .gain = 0.7f, .attack = 0.0005f, .decay = ring * 0.3f},
      {.wave = Wave::Sine, .length = ring, .fromHz = hz * 2.76f, .gain = 0.5f, .attack = 0.0005f, .decay = ring * 0.2f},
      {.wave = Wave::Sine, .length = ring * 0.6f, .fromHz = hz * 5.4f, .gain = 0.3f, .attack = 0.0005f, .decay = ring * 0.1f},
      {.wave = Wave::Hiss, .length = 0.03f, .fromHz = 4000, .gain = 0.6f, .attack = 0.0005f, .decay = 0.008f},
  };
}

// A body hit: a dull noise thud and a falling tone.
L Thud(float hz, float seconds) {
  // The tone drops by one octave over its length, so Thud(60, ...) ends at 30 Hz.
  return {
      {.wave = Wave::Noise, .length = seconds, .fromHz = 1800, .toHz = 200, .gain = 1.0f, .attack = 0.001f, .decay = seconds * 0.25f},
      {.wave = Wave::Sine, .length = seconds, .fromHz = hz, .toHz = hz * 0.5f, .gain = 0.8f, .attack = 0.001f, .decay = seconds * 0.3f},
  };
}

// A mechanical click (switches, bolts, magazines).
L Click(float hz, float gain = 1.0f) {
  // The gain scales both layers, which keeps their balance at any loudness. Click(3000, 0.7) pairs
  // a hiss at 3000 Hz and gain 0.7 with a square wave at 750 Hz and gain 0.21.
  return {
      {.wave = Wave::Hiss, .length = 0.035f, .fromHz = hz, .gain = gain, .attack = 0.0005f, .decay = 0.006f},
      {.wave = Wave::Square, .length = 0.025f, .fromHz = hz * 0.25f, .gain = 0.3f * gain, .attack = 0.0005f, .decay = 0.005f, .cutoffHz = 3000},
  };
}

// Air moving: noise whose brightness sweeps from one cutoff to another.
L Swoosh(float fromHz, float toHz, float seconds) {
  // Attack and decay are shares of the duration, so a longer swoosh also swells more slowly: 0.18
  // s gives an attack of 0.054 s.
  return {{.wave = Wave::Noise, .length = seconds, .fromHz = fromHz, .toHz = toHz, .gain = 1.0f, .attack = seconds * 0.3f, .decay = seconds * 0.35f}};
}

// A soft interface blip.
L Blip(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine) {
  // A sine has no overtones to soften, so its cutoff is 0; the other waves are filtered at 4000 Hz
  // to stay gentle.
  return {{.wave = wave, .length = seconds, .fromHz = fromHz, .toHz = toHz, .attack = 0.003f, .decay = seconds * 0.4f, .cutoffHz = wave == Wave::Sine ? 0.0f : 4000.0f}};
}

// A rising or falling run of bell-like notes, `step` seconds apart.
L Chime(std::string_view notes, float step, float ring, Wave wave = Wave::Triangle) {
  L layers;
  float start = 0.0f;
  // Takes one note name off the front per round. Names must be separated by exactly one space,
  // because two in a row would pass an empty name to NoteHz.
  for (std::string_view rest = notes; !rest.empty(); start += step) {
    const std::size_t space = rest.find(' ');
    const std::string_view note = rest.substr(0, space);
    // The last name has no space after it. Without this test npos + 1 would wrap to 0, the rest
    // would stay whole and the loop would never end.
    rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    const Layer l{.wave = wave, .start = start, .length = ring, .fromHz = NoteHz(note), .gain = 1.0f, .attack = 0.003f,
                  .decay = ring * 0.35f};
    layers.push_back(l);
    // Copied after the note is complete, so the octave shares its start, length and decay and the
    // two ring as one bell.
    Layer octave = l;  // a quiet octave above gives the shimmer of a bell
    octave.fromHz *= 2.0f;
    octave.gain = 0.3f;
    octave.wave = Wave::Sine;
    layers.push_back(octave);
  }
  return layers;
}

// A stand-in for a spoken line: buzzy syllables with a speaking pitch contour. Each syllable
// is (start, length, start pitch, end pitch).
struct Syllable {
  // Starts count from the beginning of the spoken line, not from the previous syllable, so pauses
  // are set by hand: in "vx_headshot" the first syllable ends at 0.28 s and the second starts at
  // 0.33 s, leaving 0.05 s between them.
  float start, length, fromHz, toHz;
};
L Voice(std::initializer_list<Syllable> syllables, float brightness = 1800) {
  L layers;
  for (const Syllable& s : syllables) {
    // The voiced part sets no decay of its own and closes with a short release, unlike the struck
    // sounds above.
    layers.push_back({.wave = Wave::Saw, .start = s.start, .length = s.length, .fromHz = s.fromHz, .toHz = s.toHz,
                      .gain = 0.8f, .attack = 0.02f, .release = 0.05f, .vibratoHz = 5.5f, .vibrato = 0.01f,
                      .cutoffHz = brightness});
    // A short noise burst at the onset acts as a consonant and separates syllables that follow
    // closely.
    layers.push_back({.wave = Wave::Noise, .start = s.start, .length = 0.04f, .fromHz = 5000, .gain = 0.25f,
                      .attack = 0.003f, .decay = 0.015f});
  }
  return layers;
}

// A footstep: a low knock and the scuff of a sole.
L Step(float hz) {
  return {
      {.wave = Wave::Sine, .length = 0.09f, .fromHz = hz, .toHz = hz * 0.6f, .gain = 0.9f, .attack = 0.002f, .decay = 0.025f},
      {.wave = Wave::Noise, .length = 0.12f, .fromHz = 2200, .toHz = 600, .gain = 0.6f, .attack = 0.004f, .decay = 0.03f},
  };
}

// A steady engine or rotor for loops: a filtered buzz pulsing at `pulseHz`.
L Engine(float seconds, float hz, float pulseHz, float depth) {
  // Zero attack and release keep the level from dipping where the loop joins. The layers run 0.1 s
  // past the loop length, as much as the default fade of the loop helper in Build.
  return {
      {.wave = Wave::Saw, .length = seconds + 0.1f, .fromHz = hz, .gain = 0.8f, .attack = 0.0f, .release = 0.0f, .wobbleHz = pulseHz, .wobble = depth, .cutoffHz = hz * 4},
      {.wave = Wave::Noise, .length = seconds + 0.1f, .fromHz = 900, .gain = 0.6f, .attack = 0.0f, .release = 0.0f, .wobbleHz = pulseHz, .wobble = depth},
  };
}

// An ambient bed for loops: wind-like noise swelling slowly, with a tonal hum.
L Ambience(float seconds, float windHz, float swellHz, float humHz, float humGain) {
  // The layers last 0.5 s longer than the loop, which leaves sound beyond the 0.4 s fade the
  // ambience beds use.
  return {
      {.wave = Wave::Noise, .length = seconds + 0.5f, .fromHz = windHz, .gain = 1.0f, .attack = 0.0f, .release = 0.0f, .wobbleHz = swellHz, .wobble = 0.5f},
      {.wave = Wave::Hiss, .length = seconds + 0.5f, .fromHz = 5000, .gain = 0.08f, .attack = 0.0f, .release = 0.0f},
      {.wave = Wave::Sine, .length = seconds + 0.5f, .fromHz = humHz, .gain = humGain, .attack = 0.0f, .release = 0.0f, .wobbleHz = swellHz * 2, .wobble = 0.3f},
  };
}

// An alarm that alternates two pitches `rate` times a second, for `seconds`.
L Alarm(float lowHz, float highHz, float rate, float seconds, Wave wave = Wave::Square) {
  L layers;
  // One tone lasts half a period. Alarm(660, 880, 4, 1.0) has tones of 0.125 s, eight in all,
  // starting low and ending high, so a loop alternates correctly across its seam.
  const float half = 0.5f / rate;
  // The 0.001 s margin stops a rounding error from adding one more tone right at the end.
  for (int i = 0; float(i) * half < seconds - 0.001f; ++i) {
    layers.push_back({.wave = wave, .start = float(i) * half, .length = half, .fromHz = i % 2 ? highHz : lowHz,
                      .gain = 0.6f, .attack = 0.004f, .release = 0.01f, .cutoffHz = 3500});
  }
  return layers;
}

// Cash and coins: bright metallic pings.
L Coins(int count, float hz, float gap) {
  L layers;
  for (int i = 0; i < count; ++i) {
    // The pitch cycles through three steps so that neighbouring coins differ: for 2200 Hz they are
    // 2200, 2332 and 2464 Hz, then 2200 again. The upper ping below stays at 2.4 times hz for
    // every coin.
    layers.push_back({.wave = Wave::Sine, .start = float(i) * gap, .length = 0.25f, .fromHz = hz * (1.0f + 0.06f * float(i % 3)),
                      .gain = 0.8f, .attack = 0.001f, .decay = 0.06f});
    layers.push_back({.wave = Wave::Sine, .start = float(i) * gap, .length = 0.2f, .fromHz = hz * 2.4f, .gain = 0.3f,
                      .attack = 0.001f, .decay = 0.04f});
  }
  return layers;
}

// --- Music: two bars at 120 beats a minute (32 sixteenth steps of 0.125 s) loop in 4 s.
constexpr float kSixteenth = 0.125f;
const Layer kKick{.wave = Wave::Sine, .length = 0.25f, .fromHz = 110, .toHz = 40, .gain = 1.0f, .attack = 0.001f, .decay = 0.08f};
const Layer kHat{.wave = Wave::Hiss, .length = 0.05f, .fromHz = 7000, .gain = 0.25f, .attack = 0.0005f, .decay = 0.012f};
const Layer kSnare{.wave = Wave::Noise, .length = 0.2f, .fromHz = 4000, .gain = 0.6f, .attack = 0.001f, .decay = 0.05f};
// Bass and lead leave the pitch unset because their patterns name the notes, while the drums above
// carry their own. At 0.3 s a bass note outlasts two sixteenth steps, so close notes overlap.
const Layer kBass{.wave = Wave::Saw, .length = 0.3f, .gain = 0.7f, .attack = 0.005f, .decay = 0.2f, .release = 0.02f, .cutoffHz = 500};
const Layer kLead{.wave = Wave::Square, .length = 0.28f, .gain = 0.3f, .attack = 0.01f, .decay = 0.25f, .release = 0.03f, .cutoffHz = 1800};

std::vector<Recipe> Build() {
  std::vector<Recipe> r;
  // For sounds played once; it leaves loopFade at the recipe's default.
  auto add = [&](std::string_view name, float length, L layers, float peak = 0.7f) {
    r.push_back({.name = name, .length = length, .peak = peak, .layers = std::move(layers)});
  };
  // For sounds that repeat. Loops made of separate hits or tones pass a fade of 0, while engines
  // and ambience, which sound without a break, need a real one to hide the seam.
  auto loop = [&](std::string_view name, float length, L layers, float peak, float fade = 0.1f) {
    r.push_back({.name = name, .length = length, .peak = peak, .loopFade = fade, .layers = std::move(layers)});
  };

  // Weapons: each gun its own crack and weight.
  add("fx_p1911_shoot", 0.35f, Gunshot(6000, 0.2f, 160));
  add("fx_fnscar_shoot", 0.4f, Gunshot(7000, 0.28f, 120));
  add("fx_m4a1_shoot", 0.35f, Gunshot(8000, 0.22f, 130));
  add("fx_ak47_shoot", 0.4f, Gunshot(5000, 0.3f, 100));
  add("fx_assault_single_shot", 0.35f, Gunshot(7500, 0.24f, 125));
  add("fx_enemyAssault_1", 0.35f, Gunshot(4500, 0.24f, 110), 0.55f);
  add("fx_enemyAssault_2", 0.35f, Gunshot(5500, 0.2f, 120), 0.55f);
  add("fx_enemyAssault_3", 0.35f, Gunshot(3800, 0.26f, 95), 0.55f);
  // A shell bouncing to rest: the gaps shrink from 0.11 to 0.08 s and the gain halves at each
  // bounce.
  add("fx_bullet_shell", 0.3f, Join({Metal(3200, 0.12f), At(0.11f, Metal(3600, 0.1f), 0.5f), At(0.19f, Metal(3400, 0.08f), 0.25f)}), 0.4f);
  add("fx_last_bullet", 0.3f, Join({Click(5000), At(0.05f, Metal(2600, 0.2f), 0.6f)}), 0.5f);
  add("fx_assualt_aim", 0.25f, Join({Click(3500, 0.7f), At(0.04f, Swoosh(600, 2500, 0.18f), 0.5f)}), 0.45f);
  add("fx_assualt_reload", 1.2f, Join({Click(2500), At(0.1f, Thud(200, 0.12f), 0.4f), At(0.55f, Click(3000)),
                                       At(0.6f, Metal(1400, 0.15f), 0.5f), At(0.95f, Click(4500)), At(1.02f, Click(3800))}), 0.6f);
  add("fx_weapon_switch", 0.3f, Join({Click(3000, 0.8f), At(0.12f, Click(4200))}), 0.5f);
  // Six shots 0.1 s apart fill 0.6 s, so the gap across the seam equals the others. The small
  // changes in pitch keep the burst from sounding like one repeated sample.
  loop("fx_helicopter_gun", 0.6f, Join({Gunshot(5000, 0.08f, 120), At(0.1f, Gunshot(5200, 0.08f, 118)), At(0.2f, Gunshot(4800, 0.08f, 122)),
                                        At(0.3f, Gunshot(5100, 0.08f, 119)), At(0.4f, Gunshot(4900, 0.08f, 121)), At(0.5f, Gunshot(5000, 0.08f, 120))}), 0.6f, 0.0f);

  // Hits.
  add("vx_headshot", 0.8f, Voice({{0.0f, 0.28f, 150, 170}, {0.33f, 0.42f, 180, 115}}, 1600), 0.65f);
  // At with a shift of 0 is used for its gain alone, here to put the metal under the thud.
  add("fx_headshot", 0.4f, Join({Thud(300, 0.2f), At(0.0f, Metal(1800, 0.3f), 0.4f)}));
  add("fx_targetHeadShot", 0.35f, Join({Metal(1200, 0.3f), Blip(1600, 1600, 0.2f, Wave::Triangle)}), 0.6f);
  add("fx_targetBodyShot", 0.3f, Metal(700, 0.25f), 0.6f);
  add("fx_enemyHit1", 0.25f, Thud(180, 0.2f), 0.6f);
  add("fx_enemyHit2", 0.25f, Thud(140, 0.22f), 0.6f);
  add("fx_enemy_lastHit", 0.6f, Join({Thud(120, 0.4f), At(0.0f, Gunshot(4000, 0.3f, 80), 0.6f)}));
  add("fx_metal", 0.3f, Metal(1500, 0.28f), 0.55f);
  // Death cries: a falling groan, then the body landing.
  const struct {
    std::string_view name;
    float hz, cry;
  } deaths[] = {{"fx_enemy_dead1", 170, 0.45f}, {"fx_enemy_dead2", 150, 0.5f}, {"fx_enemy_dead3", 190, 0.55f},
                {"fx_enemy_dead4", 135, 0.6f}};
  for (const auto& d : deaths) {
    // The cry falls from 1.4 to 0.8 times hz; for "fx_enemy_dead1" that is 238 to 136 Hz over 0.45
    // s. The landing starts at 0.35 s, before the cry is over, and ends at 0.65 s, inside the 0.7
    // s length.
    add(d.name, 0.7f, Join({Voice({{0.0f, d.cry, d.hz * 1.4f, d.hz * 0.8f}}, 1400), At(0.35f, Thud(90, 0.3f), 0.7f)}), 0.6f);
  }

  // Grenades.
  add("fx_grenade_switch", 0.3f, Join({Click(2800), At(0.1f, Metal(900, 0.18f), 0.5f)}), 0.5f);
  add("fx_grenade_pull", 0.3f, Join({Metal(2400, 0.12f), At(0.08f, Click(5000)), At(0.12f, Metal(3100, 0.16f), 0.6f)}), 0.55f);
  // Explosions get a peak of 0.9, the highest in the table, so they stand out over gunfire at 0.7.
  add("fx_grenade_explode", 1.2f, Explosion(1.2f, 70), 0.9f);
  add("vx_fire_in_the_hole", 1.0f, Voice({{0.0f, 0.22f, 160, 180}, {0.25f, 0.12f, 185, 175}, {0.4f, 0.12f, 170, 165}, {0.55f, 0.35f, 190, 130}}), 0.65f);

  // The player.
  add("fx_playerHitDead", 1.0f, Join({Thud(110, 0.5f), Voice({{0.05f, 0.8f, 200, 90}}, 1200)}), 0.7f);
  add("fx_playerHit", 0.3f, Join({Thud(160, 0.2f), Voice({{0.02f, 0.2f, 210, 170}}, 1200)}), 0.6f);
  add("fx_jump_normal", 0.25f, Step(120), 0.5f);
  add("fx_jump_metal", 0.3f, Join({Step(140), Metal(900, 0.25f)}), 0.5f);
  // The second step comes at 0.3 s, half the loop, so the stride stays even when it repeats.
  // Changing the length means moving that step too.
  loop("fx_run_steps", 0.6f, Join({Step(110), At(0.3f, Step(100), 0.85f)}), 0.45f, 0.0f);
  loop("fx_run_steps2", 0.6f, Join({Step(95), At(0.3f, Step(105), 0.9f)}), 0.45f, 0.0f);
  loop("fx_vehicle_damage_alert", 1.0f, Alarm(660, 880, 4, 1.0f), 0.45f, 0.0f);
  loop("fx_player_danger", 1.0f, Alarm(520, 700, 2, 1.0f, Wave::Triangle), 0.4f, 0.0f);
  // A heartbeat: the second, softer beat follows after 0.22 s, and the rest of the second is the
  // pause before the next pair.
  loop("fx_low_hp", 1.0f, Join({Thud(60, 0.18f), At(0.22f, Thud(55, 0.16f), 0.7f)}), 0.55f, 0.0f);
  loop("fx_scan_enemy", 0.5f, Join({Blip(1800, 2400, 0.08f, Wave::Square), At(0.25f, Blip(1800, 2400, 0.08f, Wave::Square))}), 0.3f, 0.0f);

  // Enemies and vehicles.
  add("fx_barrelExplode", 1.3f, Explosion(1.3f, 60), 0.9f);
  // The vx_female_ alerts here move between 280 and 400 Hz with a brighter cutoff of 2600 Hz, well
  // above the 130 to 190 Hz of "vx_fire_in_the_hole".
  add("vx_female_rpgAlert", 0.9f, Voice({{0.0f, 0.25f, 330, 360}, {0.3f, 0.5f, 380, 280}}, 2600), 0.6f);
  add("vx_female_rpgFire", 0.9f, Voice({{0.0f, 0.2f, 360, 400}, {0.22f, 0.2f, 390, 350}, {0.45f, 0.4f, 400, 300}}, 2600), 0.6f);
  // Pulse rate times length should be a whole number so the pulse meets itself at the seam: 25
  // pulses here and 12 for the helicopter.
  loop("fx_engine_car", 1.0f, Engine(1.0f, 55, 25, 0.4f), 0.5f);
  loop("fx_engine_helicopter", 1.0f, Engine(1.0f, 40, 12, 0.8f), 0.5f);

  // The level: music, ambience by map, timer and announcements.
  r.push_back({.name = "m_background1", .length = 4.0f, .peak = 0.5f, .loopFade = 0.02f, .patterns = {
      {kKick, kSixteenth, "x . . . x . . . x . . . x . . . x . . . x . . . x . x . x . . ."},
      {kSnare, kSixteenth, ". . . . x . . . . . . . x . . . . . . . x . . . . . . . x . x ."},
      {kHat, kSixteenth, ". . x . . . x . . . x . . . x . . . x . . . x . . . x . . . x x"},
      {kBass, kSixteenth, "A1 . A1 A2 . A1 C2 . A1 . A1 A2 . G1 . G1 F1 . F1 F2 . F1 A1 . E1 . E1 E2 . G1 . G#1"},
      {kLead, kSixteenth * 2, "A3 . C4 . E4 . D4 C4 A3 . . . G#3 . B3 ."},
  }});
  // The step counts must fill the 4 s exactly: 32 steps of 0.125 s for drums and bass, 16 steps of
  // 0.25 s for the lead. Adding or dropping one entry shifts the rest of that line against the
  // others.
  r.push_back({.name = "m_background_scoremode", .length = 4.0f, .peak = 0.5f, .loopFade = 0.02f, .patterns = {
      {kKick, kSixteenth, "x . . . x . . . x . . . x . . . x . . . x . . . x . . . x . x ."},
      {kSnare, kSixteenth, ". . . . x . . . . . . . x . . x . . . . x . . . . . . . x . . ."},
      {kHat, kSixteenth, "x . x . x . x . x . x . x . x . x . x . x . x . x . x . x . x x"},
      {kBass, kSixteenth, "C2 . C2 C3 . C2 . C2 F1 . F1 F2 . F1 . F1 G1 . G1 G2 . G1 . G1 A1 . A1 G1 . F1 . E1"},
      {kLead, kSixteenth * 2, "C4 E4 G4 . F4 A4 . . G4 B4 D5 . C5 . G4 ."},
  }});
  // Ambience beds, by map; distant blasts and gunfire give the battlefield its character.
  const L distantBlast = At(0.6f, Explosion(0.9f, 50), 0.25f);
  // Low crack pitches and a gain of 0.2 make the shots seem far away. The last one starts at 1.05
  // s and is over by 1.3 s, clear of the end of the 1.6 s loop.
  const L distantFire = Join({At(0.3f, Gunshot(2000, 0.15f, 90), 0.2f), At(0.45f, Gunshot(2000, 0.15f, 90), 0.2f),
                              At(1.05f, Gunshot(1800, 0.15f, 90), 0.2f)});
  const struct {
    std::string_view name;
    float wind, swell, hum, humGain;
    L extra;
  } ambiences[] = {
      {"fx_env_general_1", 700, 0.4f, 110, 0.05f, {}},  {"fx_env_city_1", 1200, 0.5f, 60, 0.25f, {}},
      {"fx_env_city_2", 1600, 1.0f, 120, 0.15f, {}},    {"fx_env_dust_1", 500, 0.5f, 80, 0.03f, {}},
      {"fx_env_dust_2", 900, 1.5f, 95, 0.02f, {}},      {"fx_env_battlefield_1", 350, 0.5f, 45, 0.3f, distantBlast},
      {"fx_env_battlefield_2", 450, 1.0f, 40, 0.35f, distantFire},
  };
  for (const auto& a : ambiences) {
    // None of the swell rates completes whole cycles in 1.6 s (0.5 Hz makes 0.8 of one), so the
    // level differs at the two ends and the long 0.4 s fade has to bridge it.
    loop(a.name, 1.6f, Join({Ambience(1.6f, a.wind, a.swell, a.hum, a.humGain), a.extra}), 0.35f, 0.4f);
  }
  add("fx_timer", 0.15f, Blip(1000, 1000, 0.12f, Wave::Square), 0.5f);
  add("fx_new_round", 1.0f, Join({Chime("E4 A4 E5", 0.12f, 0.6f, Wave::Square), At(0.0f, Explosion(0.6f, 55), 0.2f)}), 0.6f);
  add("vx_female_welcome", 1.2f, Voice({{0.0f, 0.2f, 300, 340}, {0.22f, 0.18f, 350, 330}, {0.45f, 0.6f, 360, 260}}, 2600), 0.6f);
  // Raising and lowering a target mirror each other: a rising tone that ends in a latch click,
  // then a falling one that ends in a thud.
  add("fx_target_up", 0.4f, Join({Blip(200, 600, 0.3f, Wave::Saw), At(0.25f, Click(3000))}), 0.55f);
  add("fx_target_down", 0.5f, Join({Blip(600, 150, 0.35f, Wave::Saw), At(0.35f, Thud(100, 0.15f), 0.7f)}), 0.55f);

  // The result screen.
  add("vx_female_win", 1.2f, Voice({{0.0f, 0.3f, 340, 420}, {0.35f, 0.7f, 440, 330}}, 2600), 0.6f);
  add("vx_female_lose", 1.2f, Voice({{0.0f, 0.3f, 320, 300}, {0.35f, 0.7f, 300, 200}}, 2400), 0.6f);
  add("vx_training_complete", 1.4f, Voice({{0.0f, 0.2f, 320, 340}, {0.22f, 0.2f, 340, 330}, {0.5f, 0.2f, 350, 360}, {0.72f, 0.6f, 360, 280}}, 2600), 0.6f);
  add("fx_slow_time", 1.2f, {{.wave = Wave::Saw, .length = 1.2f, .fromHz = 400, .toHz = 60, .gain = 0.7f, .attack = 0.05f, .decay = 0.6f, .cutoffHz = 1200},
                             {.wave = Wave::Noise, .length = 1.2f, .fromHz = 3000, .toHz = 200, .gain = 0.5f, .attack = 0.1f, .decay = 0.5f}}, 0.6f);
  add("fx_ui_star", 0.4f, Chime("E5 B5", 0.06f, 0.33f), 0.55f);
  const struct {
    std::string_view name;
    std::string_view notes;
  } ticks[] = {{"fx_mission1", "C5 E5"}, {"fx_mission2", "D5 F#5"}, {"fx_mission3", "E5 G#5"}};
  // The three ticks play the same interval, a major third, each a whole tone higher than the last.
  // The second note starts at 0.07 s and rings for 0.28 s, which fills the 0.35 s exactly.
  for (const auto& t : ticks) add(t.name, 0.35f, Chime(t.notes, 0.07f, 0.28f), 0.5f);

  // Buttons.
  add("fx_btn_normal", 0.1f, Blip(900, 1100, 0.08f), 0.5f);
  // Falls where the normal button rises from the same 900 Hz, so going back can be told by ear.
  add("fx_btn_back", 0.12f, Blip(900, 600, 0.1f), 0.5f);
  add("fx_switch_page", 0.2f, {{.wave = Wave::Noise, .length = 0.18f, .fromHz = 800, .toHz = 4000, .gain = 1.0f, .attack = 0.06f, .decay = 0.05f}}, 0.45f);
  add("fx_switch_item", 0.1f, Blip(1300, 1300, 0.07f, Wave::Triangle), 0.45f);
  add("fx_btn_play", 0.4f, Join({Chime("G4 D5", 0.06f, 0.3f, Wave::Square), At(0.0f, Blip(200, 900, 0.25f, Wave::Saw), 0.4f)}), 0.6f);
  add("fx_locked", 0.25f, Join({Blip(220, 200, 0.1f, Wave::Square), At(0.11f, Blip(180, 160, 0.12f, Wave::Square))}), 0.5f);

  // The economy.
  add("fx_get_buck", 0.6f, Join({Coins(4, 2200, 0.07f), At(0.0f, Click(5000, 0.5f))}), 0.55f);
  // The sixth coin starts at 5 x 0.06 = 0.3 s, the moment the chime comes in.
  add("fx_get_gold", 0.7f, Join({Coins(6, 2600, 0.06f), At(0.3f, Chime("E6", 0.1f, 0.35f), 0.5f)}), 0.55f);
  add("fx_add_item", 0.4f, Chime("C5 G5", 0.08f, 0.3f), 0.55f);
  add("fx_purchased", 0.6f, Join({Coins(2, 2000, 0.05f), At(0.12f, Chime("G4 C5 E5", 0.08f, 0.35f), 0.7f)}), 0.6f);
  add("fx_equip_weapon", 0.5f, Join({Click(2500), At(0.08f, Click(3500)), At(0.15f, Metal(800, 0.3f), 0.6f)}), 0.55f);
  add("fx_upgrade", 0.8f, Chime("C4 E4 G4 C5", 0.09f, 0.5f), 0.6f);
  add("fx_HP_inc", 0.7f, Chime("A4 C#5 E5 A5", 0.08f, 0.4f, Wave::Sine), 0.55f);
  add("fx_HP_restore", 0.7f, {{.wave = Wave::Sine, .length = 0.65f, .fromHz = 400, .toHz = 900, .gain = 0.8f, .attack = 0.05f, .decay = 0.4f, .vibratoHz = 8, .vibrato = 0.03f},
                              {.wave = Wave::Hiss, .length = 0.5f, .fromHz = 3000, .gain = 0.15f, .attack = 0.1f, .decay = 0.2f}}, 0.55f);
  add("fx_energy_refill", 0.8f, Join({Blip(300, 1500, 0.6f, Wave::Saw), At(0.45f, Chime("E5 B5", 0.06f, 0.3f), 0.6f)}), 0.55f);
  // Four clicks 0.125 s apart divide the 0.5 s loop evenly, so the ticking keeps its pace across
  // the seam.
  loop("fx_spin", 0.5f, Join({Click(3000, 0.7f), At(0.125f, Click(3200, 0.6f)), At(0.25f, Click(3000, 0.7f)), At(0.375f, Click(3200, 0.6f))}), 0.45f, 0.0f);
  add("fx_spin_reward", 1.0f, Chime("C5 E5 G5 C6", 0.1f, 0.55f), 0.6f);
  // Coins and chime start together; the last chime note begins at 0.45 s and rings until 1.25 s,
  // after the coins have stopped at 0.97 s.
  add("fx_spin_jackpot", 1.5f, Join({Chime("C5 E5 G5 C6 E6 G6", 0.09f, 0.8f), Coins(10, 2400, 0.08f)}), 0.65f);
  add("vx_welcomeback", 1.2f, Voice({{0.0f, 0.2f, 320, 350}, {0.22f, 0.15f, 340, 330}, {0.45f, 0.6f, 370, 270}}, 2600), 0.6f);
  return r;
}

}  // namespace

const std::vector<Recipe>& SoundRecipes() {
  // A function-local static is built once, even when threads make the first call together, and the
  // returned reference stays valid until the program exits.
  static const std::vector<Recipe> recipes = Build();
  return recipes;
}

}  // namespace synth
