/*
 * Builds and edits the clip data that Animation components play, and connects the clip file kind
 * to ClipReader. Edits keep two rules that players depend on: one track per bone, and events
 * sorted by time within the clip's length.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ClipReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace eng {

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::isfinite(length) && length > 0.0f ? length : 0.0f), wrapMode_(wrapMode) {
  // NaN differs from every number, so it is logged here along with negative and infinite lengths;
  // a plain 0 is not.
  if (length_ != length) Log::Warning("clip '", name_, "': length ", length, " is not a duration; using 0");
}

void AnimationClip::RegisterKind(Resources& resources) {
  if (resources.HasKind(kKind)) return;
  resources.RegisterKind(kKind, {kExtension}, [](const ResourceFile& file) -> std::shared_ptr<Asset> {
    return ClipReader::Load(file);
  });
}

void AnimationClip::AddTrack(BoneTrack track) {
  // Raised for replacements as well, since Animation::Bind compares this number to notice stale
  // bone indices.
  ++trackRevision_;
  for (BoneTrack& t : tracks_)
    if (t.bone == track.bone) {
      t = std::move(track);
      return;
    }
  tracks_.push_back(std::move(track));
}

bool AnimationClip::AddEvent(AnimationEvent event) {
  if (event.functionName.empty()) {
    Log::Error("clip '", name_, "': an event needs a function name");
    return false;
  }
  if (!std::isfinite(event.time)) {
    Log::Error("clip '", name_, "': event '", event.functionName, "' has no valid time");
    return false;
  }
  if (event.time < 0.0f || event.time > length_) {
    Log::Warning("clip '", name_, "': event '", event.functionName, "' at ", event.time,
                 " s lies outside the clip (0 to ", length_, " s); moved to the nearer end");
    event.time = std::clamp(event.time, 0.0f, length_);
  }
  // upper_bound finds the first later event, so with times 1, 2, 2, 3 a new event at 2 goes in
  // just before 3.
  const auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                                   [](float t, const AnimationEvent& e) { return t < e.time; });
  events_.insert(at, std::move(event));
  return true;
}

}  // namespace eng
