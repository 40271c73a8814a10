#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseBlender.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {

class SceneObject;

// Which other clips a play or a cross-fade ends.
enum class PlayMode {
  StopSameLayer,  // the other clips of the played clip's layer
  StopAll,        // every other clip of the component
};

// Plays named clips on the bones below its object. Several may sit at or below one object;
// each moves only the bones found by path below its own object. Once a frame, after the
// components' per-frame hooks and on game time, every playing clip moves on, the bones take the
// blended pose (so colliders and cameras on bones follow before the late-frame hooks), and the
// events crossed fire. Nothing here needs a window or a GPU.
//
// Blending: per bone, the layers are taken from the highest down; a layer takes the weights of
// its clips (scaled down to 1 when they add up to more) out of what the higher layers left,
// and what the lower layers get is the rest. A bone moved by less than full weight in total is
// given the weighted average of the clips that move it.
class Animation : public Component {
 public:
  using EventCallback = std::function<void(const AnimationEvent&)>;

  // --- fields (content) ---
  std::vector<std::string> clips;          // clip resource paths, loaded when created
  std::string defaultClip;                 // resource path of the clip Play() plays (added when missing)
  bool playAutomatically = true;           // play the default clip when created
  WrapMode wrapMode = WrapMode::Default;   // for clips whose state and clip both say Default

  template <class S>
  static void Describe(S& s) {
    s.Field("clips", &Animation::clips);
    s.Field("defaultClip", &Animation::defaultClip);
    s.Field("playAutomatically", &Animation::playAutomatically);
    s.Field("wrapMode", &Animation::wrapMode);
  }

  Animation() = default;
  ~Animation() override;

  // --- clips ---
  // Adds a clip as a new state called `name` (replacing a state of that name). Run-time clips are
  // not fields: a copy of this object made later loads only the clips named in `clips`.
  AnimationState* AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
  // Loads the clip at a resource path and adds it under its own name; nothing (logged) when
  // there is no loadable clip there.
  AnimationState* AddClip(std::string_view resourcePath);
  void RemoveClip(std::string_view name);
  bool HasClip(std::string_view name) const { return State(name) != nullptr; }
  AnimationState* State(std::string_view name) const;
  std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;
  // The clip's length in seconds; 0 when there is no such clip.
  float GetClipLength(std::string_view name) const;
  const std::vector<std::unique_ptr<AnimationState>>& States() const { return states_; }
  int ClipCount() const { return static_cast<int>(states_.size()); }
  const std::string& DefaultClipName() const { return defaultClipName_; }
  void SetDefaultClipName(std::string name) { defaultClipName_ = std::move(name); }

  // --- playing ---
  // Starts the clip at full weight and stops the others that `mode` names. A clip that already
  // plays goes on from where it is; one at rest starts from its beginning (its end when its speed
  // is negative) or from the time set on it. False (logged) for an unknown name.
  bool Play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  // Plays the default clip.
  bool Play(PlayMode mode = PlayMode::StopSameLayer);
  // Fades the clip in and the others that `mode` names out, linearly over `fadeLength` game
  // seconds; the faded-out clips stop when their weight reaches 0. A clip at rest starts from
  // weight 0. A fade length of 0 or less is a Play.
  bool CrossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // Stops and rewinds one clip, or all of them. Bones keep the pose they had.
  void Stop(std::string_view name);
  void Stop();
  bool IsPlaying(std::string_view name) const;
  bool IsPlaying() const;
  // Applies the pose of the playing clips at their current times now, without moving time on
  // or firing events.
  void Sample();
  // Finds the bones again (after bones were added, renamed or moved under the object).
  void Rebind();

  // --- events ---
  // Events fire after the pose, in the order crossed; a callback that disables or destroys the
  // component ends the rest of that frame's events. Receives every event the clips fire.
  void SetEventReceiver(EventCallback receiver) { receiver_ = std::move(receiver); }
  // Receives the events calling `functionName`; returns an id for RemoveEventListener.
  int AddEventListener(std::string functionName, EventCallback listener);
  void RemoveEventListener(int id);

 protected:
  // --- hooks ---
  void OnCreate() override;

 private:
  friend class AnimationSystem;
  friend class AnimationState;
  struct Listener {
    int id;
    std::string functionName;
    EventCallback callback;
  };

  // One frame: time, weights, pose, then events (the world's animation pass calls it).
  void Advance(float delta);
  void ApplyPose();
  void Dispatch(const std::vector<AnimationEvent>& events);
  void Bind(AnimationState& state);
  int BoneIndex(const std::string& path);
  void StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength);

  std::vector<std::unique_ptr<AnimationState>> states_;   // in the order added
  std::string defaultClipName_;
  EventCallback receiver_;
  std::vector<Listener> listeners_;
  int nextListenerId_ = 1;
  std::set<std::string> unheard_;                          // function names already reported unreceived
  std::vector<Handle<SceneObject>> bones_;                 // bones found so far (index = bone id)
  std::map<std::string, int, std::less<>> boneByPath_;     // path → bone id, -1 = not below the object
  std::uint64_t boneGeneration_ = 1;                       // rises on Rebind
  PoseBlender blender_;                                    // kept to reuse its buffers each frame
};

}  // namespace eng
