#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Handle.h"

namespace eng {

class Animation;
class SceneObject;

// One clip as an Animation component plays it: where it is in the clip, how fast and in which
// direction it goes, what happens at the ends, and how much of the pose it owns. States belong
// to their component.
//
// Time runs in clip seconds. With Loop and PingPong it keeps counting past the length (the
// normalised time then tells how many passes were made); with Once it stops at the end and
// rewinds; with ClampForever it stays at the end until stopped. A pointer to a state stays
// valid until its clip is removed from the component or replaced under the same name.
class AnimationState {
 public:
  AnimationState(Animation& owner, std::string name, std::shared_ptr<AnimationClip> clip);

  // --- what it plays ---
  const std::string& Name() const { return name_; }
  AnimationClip& Clip() const { return *clip_; }
  const std::shared_ptr<AnimationClip>& ClipAsset() const { return clip_; }
  float Length() const { return clip_->Length(); }  // seconds

  // --- how it plays ---
  // Clip seconds per game second. Negative plays backwards; a state started from rest with a
  // negative speed starts at the clip's end.
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Default defers to the clip's own mode, then to the component's default, then Once.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
  WrapMode EffectiveWrapMode() const;
  // Higher layers take their weight first; lower layers get what is left of each bone.
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  // Share of the pose within its layer, 0..1. Setting it ends a cross-fade in progress.
  float Weight() const { return weight_; }
  void SetWeight(float weight);

  // --- which bones it moves ---
  // With no mixing transforms a state moves every bone its clip has a track for; with some, only
  // those bones (and, when `recursive`, everything below them).
  void AddMixingTransform(SceneObject& bone, bool recursive = true);
  void RemoveMixingTransform(SceneObject& bone);
  void ClearMixingTransforms();
  bool HasMixingTransforms() const { return !mixing_.empty(); }

  // --- where it is ---
  float Time() const { return static_cast<float>(time_); }
  // Moves the play head without firing the events in between; events exactly at the new time
  // fire on the next update. A stopped state set this way starts from here when played.
  void SetTime(float seconds);
  // Time / length (0 for a clip of length 0).
  float NormalizedTime() const;
  void SetNormalizedTime(float normalized);
  // Whether it plays. Enabling starts it without stopping anything else; disabling pauses it
  // where it is (Animation::Stop rewinds instead).
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The clip-local time the pose is sampled at, after the wrap mode.
  float SampleTime() const;

 private:
  friend class Animation;
  struct MixingTransform {
    Handle<SceneObject> bone;
    bool recursive = true;
  };
  enum class Step { Playing, Finished };

  // Playback control used by the component.
  void Start();
  void Stop();
  void FadeTo(float target, float seconds, bool stopWhenFaded);
  // Moves time and weight on by `delta` game seconds, appending the events crossed in the order
  // they were crossed. Finished: a Once play reached its end, or a fade-out reached zero.
  Step Advance(float delta, std::vector<AnimationEvent>& crossed);
  void CollectEvents(double from, double to, WrapMode mode, std::vector<AnimationEvent>& crossed) const;
  bool Covers(const SceneObject& bone) const;

  Animation& owner_;
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  float speed_ = 1.0f;
  WrapMode wrapMode_ = WrapMode::Default;
  int layer_ = 0;
  float weight_ = 1.0f;
  std::vector<MixingTransform> mixing_;

  double time_ = 0.0;          // clip seconds; double so long loops keep their precision
  bool enabled_ = false;
  bool positioned_ = false;    // time set since the last stop: a start keeps it
  bool crossStart_ = false;    // the next update counts the current time as crossed
  float fadeTarget_ = 1.0f;
  float fadeRate_ = 0.0f;      // weight per game second; 0 = no fade
  bool stopWhenFaded_ = false;

  // Bones per track (index into the component's bone table, -1 = not moved), rebuilt when the
  // clip's tracks, the component's bones or the mixing transforms change.
  std::vector<int> trackBones_;
  std::uint64_t boundTrackRevision_ = 0;
  std::uint64_t boundBoneGeneration_ = 0;
  bool bound_ = false;
};

}  // namespace eng
