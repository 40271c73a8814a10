#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Resources.h"

namespace eng {

// Reads the clip file format (documented in AnimationClip.h). Strict: unknown keys, keys out of
// order or outside the clip, and values of the wrong type are faults, and any fault rejects the
// whole clip, so broken content shows up at load instead of as a bone that twitches.
class ClipReader {
 public:
  // The clip in `text`, or nothing with every fault appended to `errors` as
  // "<file>: <field path>: <message>". `file` names the source in messages and gives the
  // default clip name (its last path part without ".clip.json").
  static std::shared_ptr<AnimationClip> Parse(std::string_view text, const std::string& file,
                                              std::vector<std::string>& errors);
  // A resource file's clip; faults are logged as errors.
  static std::shared_ptr<AnimationClip> Load(const ResourceFile& file);
};

}  // namespace eng
