// Clip files are content: any bytes must load or be rejected, and a clip that loads must play
// under any wrap mode and speed without a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/ClipReader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::Log::SetStderrLevel(eng::LogLevel::Silent);
    return true;
  }();
  (void)quiet;
  std::vector<std::string> errors;
  auto clip = eng::ClipReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size),
                                     "fuzz.clip.json", errors);
  if (!clip) return 0;
  eng::World world;
  world.GetTime().SetMaximumDeltaTime(10.0f);
  eng::SceneObject& figure = world.CreateObject("Figure");
  // Give every track's bone path an object, so the pose is really applied.
  for (const eng::BoneTrack& track : clip->Tracks()) {
    eng::SceneObject* parent = &figure;
    std::string_view path = track.bone;
    while (!path.empty() && parent) {
      const auto slash = path.find('/');
      const std::string part(path.substr(0, slash));
      path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
      if (part.empty()) continue;
      eng::SceneObject* next = parent->FindChild(part);
      parent = next ? next : &world.CreateObject(part, parent);
    }
  }
  auto& anim = figure.AddComponent<eng::Animation>();
  anim.SetEventReceiver([](const eng::AnimationEvent&) {});
  eng::AnimationState* state = anim.AddClip(clip, clip->Name());
  const float speeds[] = {1.0f, -2.5f, 0.0f, 40.0f};
  for (int mode = 0; mode <= 4; ++mode) {
    state->SetWrapMode(static_cast<eng::WrapMode>(mode));
    state->SetSpeed(speeds[mode % 4]);
    anim.CrossFade(clip->Name(), 0.1f);
    for (float delta : {0.016f, 0.5f, 7.0f}) world.RunFrame({delta, delta});
    anim.Stop();
  }
  return 0;
}
