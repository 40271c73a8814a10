/*
 * Moves one clip's play head and blend weight on by a step and works out which of the clip's
 * events were passed. SetTime, SetEnabled and FadeTo prepare the state; Advance then applies the
 * fade, moves the time and collects the events between the old and the new position. time_ stays
 * unfolded while a clip repeats, and SampleTime folds it into the clip when a pose is needed.
 * positioned_ tells the next Start to keep the time, and crossStart_ tells the next Advance to
 * include events at the starting point.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace eng {
namespace {

// A loop of a tiny clip under a huge step would otherwise list events without end.
constexpr double kMaxPassesPerStep = 1000.0;

// One crossing of an event: where in state time, in which pass through the clip, which event.
struct Hit {
  double time;
  double pass;
  std::size_t index;
};

// A looping clip of zero length counts as not repeating, because the pass arithmetic divides by
// the length.
bool Repeats(WrapMode mode, double length) {
  return (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0.0;
}

// Where an event lies in one pass of a repeating clip; ping-pong runs its odd passes backwards
// and meets the events on its turning points only once.
bool EventInPass(double eventTime, double length, WrapMode mode, double pass, double& local) {
  // fmod gives -1 for negative odd passes, hence the test against zero. In a 2 s clip an event at
  // 0.5 gets local 1.5 in pass 1, so it lies at state time 3.5.
  const bool reversed = mode == WrapMode::PingPong && std::fmod(pass, 2.0) != 0.0;
  if (reversed && (eventTime <= 0.0 || eventTime >= length)) return false;
  local = reversed ? length - eventTime : eventTime;
  return true;
}

}  // namespace

AnimationState::AnimationState(Animation& owner, std::string name, std::shared_ptr<AnimationClip> clip)
    : owner_(owner), name_(std::move(name)), clip_(std::move(clip)) {}

WrapMode AnimationState::EffectiveWrapMode() const {
  for (WrapMode mode : {wrapMode_, clip_->GetWrapMode(), owner_.wrapMode})
    if (mode != WrapMode::Default) return mode;
  return WrapMode::Once;
}

void AnimationState::SetWeight(float weight) {
  weight_ = std::max(0.0f, weight);
  fadeRate_ = 0.0f;
  stopWhenFaded_ = false;
}

void AnimationState::AddMixingTransform(SceneObject& bone, bool recursive) {
  for (MixingTransform& m : mixing_)
    if (m.bone == &bone) {
      m.recursive = recursive;
      bound_ = false;
      return;
    }
  mixing_.push_back({Handle<SceneObject>(&bone), recursive});
  bound_ = false;
}

void AnimationState::RemoveMixingTransform(SceneObject& bone) {
  // Removing the last entry widens the state again: with an empty list Covers accepts every bone.
  std::erase_if(mixing_, [&](const MixingTransform& m) { return m.bone == &bone; });
  bound_ = false;
}

void AnimationState::ClearMixingTransforms() {
  mixing_.clear();
  bound_ = false;
}

bool AnimationState::Covers(const SceneObject& bone) const {
  if (mixing_.empty()) return true;
  for (const MixingTransform& m : mixing_) {
    // An entry whose handle yields null covers nothing, but it still keeps the list non-empty, so
    // the state does not spread to every bone.
    const SceneObject* root = m.bone.Get();
    if (root && (root == &bone || (m.recursive && bone.IsChildOf(*root)))) return true;
  }
  return false;
}

void AnimationState::SetTime(float seconds) {
  time_ = std::isfinite(seconds) ? seconds : 0.0;
  positioned_ = true;
  crossStart_ = true;
}

float AnimationState::NormalizedTime() const {
  return Length() > 0.0f ? static_cast<float>(time_ / Length()) : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalized) { SetTime(normalized * Length()); }

void AnimationState::SetEnabled(bool enabled) {
  if (enabled) {
    Start();
    return;
  }
  // A state at rest must not be marked as positioned, or a later start at negative speed would
  // keep time 0 instead of jumping to the clip's end.
  if (!enabled_) return;
  enabled_ = false;
  positioned_ = true;
}

float AnimationState::SampleTime() const {
  const double length = Length();
  if (length <= 0.0) return 0.0f;
  switch (EffectiveWrapMode()) {
    case WrapMode::Loop:
      // floor, unlike truncation, also folds negative times into the clip: -0.5 in a 2 s loop
      // gives 1.5.
      return static_cast<float>(time_ - std::floor(time_ / length) * length);
    case WrapMode::PingPong: {
      const double m = time_ - std::floor(time_ / (2.0 * length)) * 2.0 * length;
      return static_cast<float>(m <= length ? m : 2.0 * length - m);
    }
    default:
      return static_cast<float>(std::clamp(time_, 0.0, length));
  }
}

void AnimationState::Start() {
  if (enabled_) return;
  enabled_ = true;
  if (!positioned_) time_ = speed_ < 0.0f ? Length() : 0.0f;
  positioned_ = false;
  crossStart_ = true;
}

// Leaves weight_ as it is, so a state stopped by a fade to zero still has weight 0 afterwards.
void AnimationState::Stop() {
  enabled_ = false;
  time_ = 0.0;
  positioned_ = false;
  crossStart_ = false;
  fadeRate_ = 0.0f;
  stopWhenFaded_ = false;
}

void AnimationState::FadeTo(float target, float seconds, bool stopWhenFaded) {
  fadeTarget_ = target;
  stopWhenFaded_ = stopWhenFaded;
  // Going from 0.25 to 1 in 0.5 s gives a rate of 1.5. A rate of 0 means there is nothing to fade,
  // either because no time was given or because the weight is already there, so the target applies
  // at once.
  fadeRate_ = seconds > 0.0f ? std::fabs(target - weight_) / seconds : 0.0f;
  if (fadeRate_ > 0.0f) return;
  weight_ = target;
  if (stopWhenFaded && target <= 0.0f) Stop();
}

// Reports Finished without calling Stop; ending the play is left to the caller.
AnimationState::Step AnimationState::Advance(float delta, std::vector<AnimationEvent>& crossed) {
  bool finished = false;
  if (fadeRate_ > 0.0f) {
    weight_ = math::MoveTowards(weight_, fadeTarget_, fadeRate_ * delta);
    if (weight_ == fadeTarget_) {
      fadeRate_ = 0.0f;
      finished = stopWhenFaded_ && weight_ <= 0.0f;
    }
  }
  const WrapMode mode = EffectiveWrapMode();
  const double length = Length();
  const double from = time_;
  double to = time_ + static_cast<double>(speed_) * delta;
  // Only the end lying in the direction of play counts, so a backwards play is not finished by
  // starting at the length. In a 2 s clip, 1.9 plus a step of 0.25 is cut to 2.0 and finishes.
  if (mode == WrapMode::Once && (speed_ >= 0.0f ? to >= length : to <= 0.0)) {
    to = std::clamp(to, 0.0, length);
    finished = true;
  }
  if (mode == WrapMode::ClampForever) to = std::clamp(to, 0.0, length);
  // Runs after the clamping, so the stretch ends exactly on the clip's end, and before crossStart_
  // is cleared, because it reads that flag.
  CollectEvents(from, to, mode, crossed);
  crossStart_ = false;
  time_ = to;
  return finished ? Step::Finished : Step::Playing;
}

void AnimationState::CollectEvents(double from, double to, WrapMode mode, std::vector<AnimationEvent>& crossed) const {
  const auto& events = clip_->Events();
  if (events.empty()) return;
  const double length = Length();
  const bool repeats = Repeats(mode, length);
  const bool forward = to >= from;

  // The first step of a play also counts the events at the point it starts from: the pass it
  // goes into there (a loop started at 0 meets its start, not the previous pass's end).
  if (crossStart_) {
    double pass = 0.0, local = std::clamp(from, 0.0, length);
    if (repeats) {
      // On a pass boundary the direction decides which pass is entered. At time 4 in a 2 s loop,
      // forwards gives pass 2 at local 0, backwards gives pass 1 at local 2.
      pass = forward ? std::floor(from / length) : std::ceil(from / length) - 1.0;
      local = from - pass * length;
      if (mode == WrapMode::PingPong && std::fmod(pass, 2.0) != 0.0) local = length - local;
    }
    for (std::size_t n = 0; n < events.size(); ++n) {
      const std::size_t i = forward ? n : events.size() - 1 - n;
      if (events[i].time == local) crossed.push_back(events[i]);
    }
  }
  if (from == to) return;

  // Then the stretch passed this step: open at where it came from, closed where it got to.
  double low = std::min(from, to), high = std::max(from, to);
  // Leaving the starting side open keeps an event on a step boundary from firing twice: with steps
  // 0.5 to 1.0 and 1.0 to 1.5, an event at 1.0 belongs to the first.
  bool lowIn = !forward, highIn = forward;
  if (!repeats) {
    if (low < 0.0) {
      low = 0.0;
      lowIn = true;
    }
    if (high > length) {
      high = length;
      highIn = true;
    }
    if (low > high) return;
  }
  auto inside = [&](double t) { return (t > low || (lowIn && t == low)) && (t < high || (highIn && t == high)); };
  std::vector<Hit> hits;
  if (!repeats) {
    for (std::size_t i = 0; i < events.size(); ++i)
      if (inside(events[i].time)) hits.push_back({events[i].time, 0.0, i});
  } else {
    // Starts one pass early because an event at a pass's end shares its time with the next pass's
    // start. Going back from 5 to 4 in a 2 s loop, the end event of pass 1 lies at 4.
    double first = std::floor(low / length) - 1.0, last = std::floor(high / length);
    if (last - first > kMaxPassesPerStep) {
      Log::Warning("clip '", clip_->Name(), "': more than ", kMaxPassesPerStep,
                   " passes in one step; only the events of the last passes crossed fire");
      // The passes kept are those nearest to where the step ends: the highest going forwards, the
      // lowest going backwards.
      if (forward) first = last - kMaxPassesPerStep;
      else last = first + kMaxPassesPerStep;
    }
    for (double pass = first; pass <= last; pass += 1.0)
      for (std::size_t i = 0; i < events.size(); ++i) {
        double local = 0.0;
        if (EventInPass(events[i].time, length, mode, pass, local) && inside(pass * length + local))
          hits.push_back({pass * length + local, pass, i});
      }
  }
  // In the order met: by time, then pass (a pass's end before the next one's start), then the
  // clip's order; all reversed when going backwards.
  std::sort(hits.begin(), hits.end(), [forward](const Hit& a, const Hit& b) {
    const auto ka = std::tuple(a.time, a.pass, a.index), kb = std::tuple(b.time, b.pass, b.index);
    return forward ? ka < kb : kb < ka;
  });
  for (const Hit& hit : hits) crossed.push_back(events[hit.index]);
}

}  // namespace eng
