#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Math.h"

namespace eng {
namespace {

// A loop of a tiny clip under a huge step would otherwise list events without end.
constexpr double kMaxPassesPerStep = 1000.0;

// Times of one event in unbounded state time, for the passes that overlap [low, high].
template <class Add>
void RepeatingTimes(double eventTime, double length, WrapMode mode, double low, double high, Add add) {
  const double period = mode == WrapMode::PingPong ? 2.0 * length : length;
  double first = std::floor(low / period);
  const double last = std::floor(high / period);
  first = std::max(first, last - kMaxPassesPerStep);
  for (double k = first; k <= last; k += 1.0) {
    add(k * period + eventTime);
    // Going back, ping-pong meets the event again, unless it sits on a turning point.
    if (mode == WrapMode::PingPong && eventTime > 0.0 && eventTime < length) add(k * period + period - eventTime);
  }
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
  enabled_ = false;
  positioned_ = true;
}

float AnimationState::SampleTime() const {
  const double length = Length();
  if (length <= 0.0) return 0.0f;
  switch (EffectiveWrapMode()) {
    case WrapMode::Loop:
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
  fadeRate_ = seconds > 0.0f ? std::fabs(target - weight_) / seconds : 0.0f;
  if (fadeRate_ > 0.0f) return;
  weight_ = target;
  if (stopWhenFaded && target <= 0.0f) Stop();
}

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
  if (mode == WrapMode::Once && (speed_ >= 0.0f ? to >= length : to <= 0.0)) {
    to = std::clamp(to, 0.0, length);
    finished = true;
  }
  if (mode == WrapMode::ClampForever) to = std::clamp(to, 0.0, length);
  CollectEvents(from, to, mode, crossed);
  crossStart_ = false;
  time_ = to;
  return finished ? Step::Finished : Step::Playing;
}

void AnimationState::CollectEvents(double from, double to, WrapMode mode, std::vector<AnimationEvent>& crossed) const {
  const auto& events = clip_->Events();
  if (events.empty() || (from == to && !crossStart_)) return;
  // The interval passed this step; its starting end counts only on the first step of a play.
  const bool forward = to >= from;
  double low = std::min(from, to), high = std::max(from, to);
  bool lowIn = forward ? crossStart_ : true, highIn = forward ? true : crossStart_;
  const double length = Length();
  const bool repeats = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0.0;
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

  std::vector<std::pair<double, std::size_t>> hits;  // (state time, event index)
  for (std::size_t i = 0; i < events.size(); ++i) {
    auto add = [&](double t) {
      if (inside(t)) hits.emplace_back(t, i);
    };
    if (repeats) RepeatingTimes(events[i].time, length, mode, low, high, add);
    else add(events[i].time);
  }
  std::stable_sort(hits.begin(), hits.end(), [forward](const auto& a, const auto& b) {
    return forward ? a.first < b.first : a.first > b.first;
  });
  for (const auto& hit : hits) crossed.push_back(events[hit.second]);
}

}  // namespace eng
