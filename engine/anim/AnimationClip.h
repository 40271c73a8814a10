#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/BoneTrack.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Asset.h"

namespace eng {

class Resources;

// A named, timed set of bone tracks and events: the content an Animation component plays.
// Clips are shared assets (one per resource path): changing a loaded clip's wrap mode or adding
// an event at run time changes it for every component and every figure that uses it.
//
// File format: <path>.clip.json under the content root, loaded as kind "clip":
//   {
//     "name": "handsFP01_assault01_reload",  // state name in a component; default: the file name
//     "length": 2.4,                         // seconds, >= 0 (required)
//     "wrapMode": "Once",                    // Default | Once | Loop | PingPong | ClampForever,
//                                            // or 0..4; optional, default Default
//     "tracks": [                            // optional
//       { "bone": "Bip001/Bip001 Pelvis",    // slash path below the animated object; "" = itself
//         "position": [ { "time": 0, "value": [0, 0, 0] }, ... ],        // local, optional
//         "rotation": [ { "time": 0, "euler": [0, 90, 0] },               // degrees (Z, X, Y)
//                       { "time": 1, "quaternion": [0, 0.7071, 0, 0.7071] } ],  // x, y, z, w
//         "scale":    [ { "time": 0, "value": [1, 1, 1] }, ... ] }                // optional
//     ],
//     "events": [                            // optional
//       { "time": 1.2, "functionName": "GetClip",
//         "stringParameter": "", "floatParameter": 0, "intParameter": 0 } ]  // parameters optional
//   }
// Key times lie in [0, length] and never decrease within a channel; a bone has one track; a
// quaternion is not zero. Any fault rejects the whole clip with errors naming the file and the
// field ("Anim/Reload.clip.json: tracks[0].rotation[2].time: ...").
class AnimationClip : public Asset {
 public:
  static constexpr const char* kKind = "clip";
  static constexpr const char* kExtension = ".clip.json";

  // A length that is not a positive number of seconds counts as 0 (logged).
  AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

  // Registers the "clip" kind with the resources (once; later calls change nothing).
  static void RegisterKind(Resources& resources);

  // --- what the clip is ---
  const std::string& Name() const { return name_; }
  float Length() const { return length_; }
  // The clip's own wrap mode; a state whose mode is Default uses it.
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

  // --- tracks ---
  const std::vector<BoneTrack>& Tracks() const { return tracks_; }
  // Clips made in code (tests, generated content). Replaces the track of the same bone.
  void AddTrack(BoneTrack track);
  // Rises whenever the tracks change, so players know to bind the bones again.
  std::uint64_t TrackRevision() const { return trackRevision_; }

  // --- events, in time order ---
  const std::vector<AnimationEvent>& Events() const { return events_; }
  // Adds an event after any others at the same time. A time outside [0, length] is clamped
  // (logged); an event without a function name or with a time that is not a number is refused
  // (logged, false).
  bool AddEvent(AnimationEvent event);

 private:
  std::string name_;
  float length_ = 0.0f;                  // seconds
  WrapMode wrapMode_ = WrapMode::Default;
  std::vector<BoneTrack> tracks_;
  std::vector<AnimationEvent> events_;   // sorted by time, stable
  std::uint64_t trackRevision_ = 0;
};

}  // namespace eng
