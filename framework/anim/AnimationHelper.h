#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "framework/anim/AnimFrag.h"
#include "framework/anim/AnimationHelperBase.h"
#include "framework/routine/Handler.h"
#include "framework/routine/RoutineTask.h"

namespace qJ {

// Plays named groups of clips on every animation component at and below its object. A group is
// a list of fragments played one after another, with an optional finish callback and a playing
// flag. Each play starts the group's routine as a task on the scene's Handler, whose first step
// comes in the next frame; a later play asks the earlier task to stop, which does not cut its
// routine short: that routine still plays its group to the end, then runs the callback then
// registered for its group and clears its group's flag. A group routine whose player is
// destroyed ends at its next step without its callback.
template <class T>
  requires std::is_enum_v<T>
class AnimationHelper : public AnimationHelperBase {
 public:
  using OnFinished = std::function<void()>;
  using AnimFrag = qJ::AnimFrag;
  using PlayMethod = qJ::PlayMethod;

  // --- fields ---
  std::map<T, OnFinished> onFinishedMethods;           // finish callback per group
  std::map<T, bool> isPlayings;                        // playing flag per group; none before its first play
  std::map<T, std::vector<AnimFrag>> animationGroups;  // each group's fragments, in play order
  T lastPlayName{};                                    // the group whose routine started last
  std::shared_ptr<RoutineTask> task;                   // the task of the group started last

  // --- groups ---
  // Appends the fragment, making the group on first use; groups are never removed.
  void AddGroup(T name, AnimFrag frag) { animationGroups[name].push_back(std::move(frag)); }
  // The group's first fragment; nullptr for a group never added.
  const AnimFrag* FindAnimFrag(T name) const {
    const auto group = animationGroups.find(name);
    return group == animationGroups.end() ? nullptr : &group->second.front();
  }

  // --- playing (nothing plays before the next frame) ---
  // Plays the group as its fragments say; forgets the group's callback.
  void Play(T name) { Play(name, 0.0f); }
  // Play fragments start at `normalizeTime` of their clip when it is not 0.
  void Play(T name, float normalizeTime) {
    onFinishedMethods.erase(name);
    StartTask(name, normalizeTime, 0.0f);
  }
  // A `length` other than 0 stretches each clip from where it is to its end over that many
  // seconds; the callback replaces the group's.
  void Play(T name, float normalizeTime, float length, OnFinished onFinished) {
    onFinishedMethods[name] = std::move(onFinished);
    StartTask(name, normalizeTime, length);
  }
  // Stops the current animation first; the callback replaces the group's.
  void Play(T name, OnFinished callBack) {
    StopCurrentAnimation();
    onFinishedMethods[name] = std::move(callBack);
    StartTask(name, 0.0f, 0.0f);
  }
  // Stops the current animation first and forgets the group's callback.
  void PlayStop(T name) {
    StopCurrentAnimation();
    onFinishedMethods.erase(name);
    StartTask(name, 0.0f, 0.0f);
  }
  // Ends every routine run by this component itself (not the group routines, which run on the
  // Handler), stops every clip of the kept components and clears every playing flag.
  void StopCurrentAnimation() {
    StopAllRoutines();
    StopAllClips();
    isPlayings.clear();
  }

  // --- queries ---
  bool IsPlaying(T name) const {
    const auto flag = isPlayings.find(name);
    return flag != isPlayings.end() && flag->second;
  }
  // The group's fixed lengths and clip durations added up, speeds not applied. Throws
  // std::out_of_range for a group never added.
  float GetTotalGroupTime(T name) const {
    float seconds = 0.0f;
    for (const AnimFrag& frag : Group(name))
      seconds += frag.useCustomClipLength ? frag.length : ClipLengthBelow(frag.name);
    return seconds;
  }

 protected:
  // --- hooks for owners ---
  // Starts the clip outright, stopping the component's other clips.
  virtual void PlayAnimation(T /*groupName*/, eng::Animation& animation, const std::string& name) {
    animation.Play(name, eng::PlayMode::StopAll);
  }
  // Fades into the clip, fading out the other clips of its layer.
  virtual void CrossFadeAnimation(T /*groupName*/, eng::Animation& animation, const std::string& name,
                                  float fadeTime) {
    animation.CrossFade(name, fadeTime);
  }
  // Runs when a group's routine starts.
  virtual void BeforePlay(T /*name*/) {}
  // The group routine: flags the group, plays its fragments in order, each for its step in game
  // seconds, then runs the group's callback and clears the flag. An unknown group throws
  // std::out_of_range from the first step: nothing plays and nothing is flagged.
  virtual eng::Routine PlayGroupC(T name, float normalizeTime, float length) {
    return GroupC(eng::Handle<AnimationHelper>(this), name, normalizeTime, length);
  }

 private:
  void StartTask(T name, float normalizeTime, float length) {
    if (task) task->Stop();
    task = Handler::Instance().StartRoutineTask(PlayGroupC(name, normalizeTime, length));
  }

  const std::vector<AnimFrag>& Group(T name) const {
    const auto group = animationGroups.find(name);
    if (group != animationGroups.end()) return group->second;
    std::string message = "no clip group ";
    message.append(std::to_string(static_cast<long long>(name))).append(" on '").append(Owner().Name()).append("'");
    throw std::out_of_range(message);
  }

  // Holds the player by handle: it runs on the Handler, which outlives the figure.
  static eng::Routine GroupC(eng::Handle<AnimationHelper> self, T name, float normalizeTime, float length) {
    if (!self) co_return;
    self->lastPlayName = name;
    self->BeforePlay(name);
    if (!self) co_return;
    const std::size_t count = self->Group(name).size();
    self->isPlayings[name] = true;
    for (std::size_t i = 0; i < count; ++i) {
      const AnimFrag frag = self->Group(name)[i];  // a copy: onStart may add fragments
      if (frag.onStart) frag.onStart();
      if (!self) co_return;
      co_yield eng::WaitForSeconds{self->PlayFragment(name, frag, normalizeTime, length)};
      if (!self) co_return;
    }
    const auto found = self->onFinishedMethods.find(name);
    const OnFinished callback = found == self->onFinishedMethods.end() ? nullptr : found->second;
    if (callback) callback();
    if (self) self->isPlayings[name] = false;
  }

  // Starts the fragment on every kept component that has its clip; returns the step in seconds
  // (the last such component decides).
  float PlayFragment(T name, const AnimFrag& frag, float normalizeTime, float length) {
    const float speed = frag.Speed();
    float seconds = 0.0f;
    const std::vector<eng::Handle<eng::Animation>> animations = Animations();  // hooks may add more
    for (const eng::Handle<eng::Animation>& handle : animations) {
      eng::Animation* animation = handle.Get();
      eng::AnimationState* state = animation ? animation->State(frag.name) : nullptr;
      if (!state) continue;
      state->SetSpeed(speed);
      if (frag.wrapMode != eng::WrapMode::Default) {
        state->Clip().SetWrapMode(frag.wrapMode);
        state->SetWrapMode(frag.wrapMode);
      }
      if (length != 0.0f) state->SetSpeed(StretchSpeed(state->Length(), state->NormalizedTime(), length));
      if (frag.method == PlayMethod::Play) {
        if (normalizeTime != 0.0f) state->SetNormalizedTime(normalizeTime);
        PlayAnimation(name, *animation, frag.name);
      } else {
        CrossFadeAnimation(name, *animation, frag.name, frag.fadeTime);
      }
      if (const eng::AnimationState* played = animation->State(frag.name))
        seconds = played->Length() / played->Speed();
    }
    return frag.StepSeconds(seconds);
  }
};

}  // namespace qJ
