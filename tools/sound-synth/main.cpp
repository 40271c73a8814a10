// Writes every clip the game plays into a folder as <name>.wav, or checks that a folder holds
// exactly what the recipes make:
//   sound-synth <folder>          write the clips
//   sound-synth --check <folder>  exit 1 when a clip is missing or differs
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/sound-synth/SoundRecipes.h"

namespace {

// Write and Check both go through here, so a check compares against the same bytes that a write
// would produce.
std::vector<std::byte> Encode(const synth::Recipe& recipe) {
  const auto clip =
      eng::AudioClip::FromSamples(recipe.name, 1, synth::kClipRate, synth::Render(recipe, synth::kClipRate));
  return clip->EncodeWav();
}

// A file that can't be opened yields no bytes rather than an error, which lets Check handle
// missing and differing clips with one comparison.
std::vector<std::byte> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto bytes = std::as_bytes(std::span(raw));
  return {bytes.begin(), bytes.end()};
}

// Stops at the first clip that fails; clips written before it stay in the folder.
int Write(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  std::size_t total = 0;
  for (const synth::Recipe& recipe : synth::SoundRecipes()) {
    const auto bytes = Encode(recipe);
    const auto path = folder / (std::string(recipe.name) + ".wav");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open also leaves the stream in a failed state, so it is caught here too.
    if (!out) {
      std::fprintf(stderr, "sound-synth: cannot write %s\n", path.string().c_str());
      return 1;
    }
    total += bytes.size();
  }
  std::printf("sound-synth: %zu clips, %zu bytes, in %s\n", synth::SoundRecipes().size(), total,
              folder.string().c_str());
  return 0;
}

// Goes through all the recipes instead of stopping at the first mismatch, so one run names each
// stale clip.
int Check(const std::filesystem::path& folder) {
  int stale = 0;
  for (const synth::Recipe& recipe : synth::SoundRecipes()) {
    const auto path = folder / (std::string(recipe.name) + ".wav");
    if (ReadFile(path) == Encode(recipe)) continue;
    std::fprintf(stderr, "sound-synth: %s is missing or out of date\n", path.string().c_str());
    ++stale;
  }
  if (stale) std::fprintf(stderr, "sound-synth: run `sound-synth %s` to regenerate\n", folder.string().c_str());
  return stale ? 1 : 0;
}

}  // namespace

// Exit codes: 0 for success, 1 for a failed write or a stale clip, 2 for wrong arguments.
int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  // A lone "--check" falls through to the usage text instead of becoming a folder name.
  if (args.size() == 1 && args[0] != "--check") return Write(args[0]);
  if (args.size() == 2 && args[0] == "--check") return Check(args[1]);
  std::fprintf(stderr, "usage: sound-synth <folder> | sound-synth --check <folder>\n");
  return 2;
}
