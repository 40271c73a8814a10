#pragma once
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/WrapMode.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qJ {

// The part of the clip-group player that does not depend on its group names: the animation
// components at and below its object, and what is done to all of them at once.
class AnimationHelperBase : public eng::Component {
 public:
  // --- fields ---
  // Every animation component on the object and its active descendants, gathered at first need
  // and kept (components added later are not seen; destroyed ones test false).
  std::vector<eng::Handle<eng::Animation>> allAnimations;

  // --- clips ---
  // The clip's duration on this object's own animation component (descendants not searched);
  // 0 without the component or the clip.
  float getLength(const std::string& name) const;
  // Sets the default wrap mode of every animation component at or below the object (found afresh).
  void ChangeAllWrapMode(eng::WrapMode mode);

  // The speed that takes a clip of `clipLength` seconds from `normalizedTime` to its end in
  // `length` seconds. The part still to play is kept within the clip (a clip at or past its
  // end, or looping on past it, has none left), and a speed that is not a finite number of at
  // least 0 is 0: the clip then stands and its step lasts 0 seconds.
  static float StretchSpeed(float clipLength, float normalizedTime, float length);

 protected:
  // The kept components, gathered at the first call.
  const std::vector<eng::Handle<eng::Animation>>& Animations();
  // Stops every clip of every kept component.
  void StopAllClips();
  // The clip's duration on the last component at or below the object that has it (found
  // afresh); 0 when none has it.
  float ClipLengthBelow(const std::string& name) const;

 private:
  bool gathered_ = false;  // allAnimations has been gathered
};

}  // namespace qJ
