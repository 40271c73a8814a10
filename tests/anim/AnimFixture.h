#pragma once
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimRegistration.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "tests/support/EngineTest.h"

namespace eng::test {

// Test names from a case table's "label" column.
struct ByLabel {
  template <class P>
  std::string operator()(const ::testing::TestParamInfo<P>& info) const {
    std::string name;
    for (const char* p = info.param.label; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
  }
};

// A figure with a bare bone chain Figure/Hips/Spine/Arm and an Animation on Figure. Frames may
// be as long as a test likes.
class AnimTest : public EngineTest {
 protected:
  AnimTest() {
    RegisterAnimComponents(world.Registry());
    world.GetTime().SetMaximumDeltaTime(100.0f);
    figure = &world.CreateObject("Figure");
    hips = &world.CreateObject("Hips", figure);
    spine = &world.CreateObject("Spine", hips);
    arm = &world.CreateObject("Arm", spine);
    anim = &figure->AddComponent<Animation>();
  }

  // A clip that slides each bone's local x from `from` at 0 s to `to` at `length`, so the x of a
  // bone shows the clip time it was sampled at.
  static std::shared_ptr<AnimationClip> Slide(const std::string& name, float length,
                                              const std::vector<std::string>& bones, float from = 0.0f,
                                              float to = 1.0f, WrapMode wrap = WrapMode::Default) {
    auto clip = std::make_shared<AnimationClip>(name, length, wrap);
    for (const std::string& bone : bones) {
      BoneTrack track;
      track.bone = bone;
      track.position = {{0.0f, {from, 0, 0}}, {length, {to, 0, 0}}};
      clip->AddTrack(track);
    }
    return clip;
  }
  // A clip that holds every listed bone at local x = `x`.
  static std::shared_ptr<AnimationClip> Hold(const std::string& name, float x, const std::vector<std::string>& bones) {
    return Slide(name, 1.0f, bones, x, x, WrapMode::Loop);
  }

  SceneObject* figure = nullptr;
  SceneObject* hips = nullptr;
  SceneObject* spine = nullptr;
  SceneObject* arm = nullptr;
  Animation* anim = nullptr;
};

}  // namespace eng::test
