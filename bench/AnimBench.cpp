/*
 * Measures skeletal animation for a crowd. Three clips with the same tracks are built once and
 * shared by all the figures, each of which has its own bone chain and Animation component; the
 * timed loop swaps the base clip at intervals and runs whole world frames. Track names must equal
 * the bones' paths below the figure, so both are made from BoneName.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// Appending, not "Bone" + ...: gcc 12 warns falsely (-Wrestrict) on that.
std::string BoneName(int b) {
  std::string name = "Bone";
  name += std::to_string(b);
  return name;
}

// A soldier-like figure: a chain of `bones` bones, and a clip that turns and moves each of them.
std::shared_ptr<eng::AnimationClip> MakeClip(const std::string& name, const std::vector<std::string>& paths) {
  auto clip = std::make_shared<eng::AnimationClip>(name, 1.0f, eng::WrapMode::Loop);
  for (const std::string& path : paths) {
    eng::BoneTrack track;
    track.bone = path;
    // 31 keys cover the second with both ends included: k = 15 gives t 0.5, x 0.5 and Euler angles
    // 45 and 5.
    for (int k = 0; k <= 30; ++k) {
      const float t = k / 30.0f;
      track.position.push_back({t, {t, 0, 0}});
      track.rotation.push_back({t, eng::Quaternion::Euler(0, 90 * t, 10 * t)});
    }
    clip->AddTrack(track);
  }
  clip->AddEvent({0.5f, "Step", "", 0, 0});
  return clip;
}

// 50 figures of 20 bones, each cross-fading between two looping clips with a masked upper layer.
void BM_AnimateCrowd(benchmark::State& state) {
  eng::Log::SetStderrLevel(eng::LogLevel::Error);
  eng::World world;
  std::vector<std::string> paths;
  std::string path;
  for (int b = 0; b < 20; ++b) {
    // Each path extends the last, "Bone0", then "Bone0/Bone1", just as the objects are parented
    // below.
    if (b) path += '/';
    path += BoneName(b);
    paths.push_back(path);
  }
  const auto walk = MakeClip("walk", paths), run = MakeClip("run", paths), shoot = MakeClip("shoot", paths);
  std::vector<eng::Animation*> crowd;
  for (int f = 0; f < 50; ++f) {
    eng::SceneObject& figure = world.CreateObject("Soldier");
    eng::SceneObject* parent = &figure;
    for (int b = 0; b < 20; ++b) parent = &world.CreateObject(BoneName(b), parent);
    auto& anim = figure.AddComponent<eng::Animation>();
    anim.SetEventReceiver([](const eng::AnimationEvent&) {});
    anim.AddClip(walk, "walk");
    anim.AddClip(run, "run");
    eng::AnimationState* upper = anim.AddClip(shoot, "shoot");
    upper->SetLayer(1);
    upper->AddMixingTransform(*figure.FindChild(paths[9]));
    anim.Play("walk");
    anim.Play("shoot");
    crowd.push_back(&anim);
  }
  int frame = 0;
  for (auto _ : state) {
    // All figures switch on the same frame: 30 fades to run, 60 to walk. At 60 frames a second a
    // 0.3 s fade fills about 18 of every 30 frames.
    if (++frame % 30 == 0)
      for (eng::Animation* a : crowd) a->CrossFade(frame % 60 ? "run" : "walk", 0.3f);
    world.RunFrame({1.0f / 60.0f, 1.0f / 60.0f});
  }
  // An item is one figure in one frame.
  state.SetItemsProcessed(state.iterations() * 50);
}
BENCHMARK(BM_AnimateCrowd)->Unit(benchmark::kMicrosecond);

}  // namespace
