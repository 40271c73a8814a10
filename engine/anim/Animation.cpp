/*
 * Plays clips by name and writes their blended pose to the bones. Each clip is held by an
 * AnimationState with its own time, weight and layer; Play, CrossFade and Stop only change these
 * states. Advance then does the frame's work in a fixed order: it moves the states on, applies the
 * pose, stops finished clips and fires the crossed events. Bones are looked up by path once and
 * cached as indices into bones_, which the states store per track, so Rebind must invalidate both
 * sides together.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace eng {

Animation::~Animation() = default;

void Animation::OnCreate() {
  Resources& resources = GetWorld().GetResources();
  // The clip kind has to be known before the loads below ask for it.
  AnimationClip::RegisterKind(resources);
  AnimationSystem::For(GetWorld()).Add(*this);
  for (const std::string& path : clips) AddClip(path);
  if (!defaultClip.empty()) {
    // The default clip is given as a path but played by state name. Comparing the loaded assets
    // finds a state that `clips` has already added, so the same clip is not added twice.
    const auto asset = resources.Load<AnimationClip>(defaultClip);
    AnimationState* state = nullptr;
    for (const auto& s : states_)
      if (asset && s->ClipAsset() == asset) state = s.get();
    if (!state) state = AddClip(defaultClip);
    if (state) defaultClipName_ = state->Name();
  }
  if (playAutomatically && !defaultClipName_.empty()) Play(defaultClipName_);
}

// ---------------------------------------------------------------- clips

AnimationState* Animation::AddClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) {
    Log::Error("Animation on '", Owner().Name(), "': no clip given for '", name, "'");
    return nullptr;
  }
  auto state = std::make_unique<AnimationState>(*this, std::move(name), std::move(clip));
  AnimationState* raw = state.get();
  for (auto& s : states_)
    if (s->Name() == raw->Name()) {
      // The new state takes the old one's place in the order. The old state is destroyed here, so
      // pointers to it become invalid.
      s = std::move(state);
      return raw;
    }
  states_.push_back(std::move(state));
  return raw;
}

AnimationState* Animation::AddClip(std::string_view resourcePath) {
  Resources& resources = GetWorld().GetResources();
  AnimationClip::RegisterKind(resources);
  auto clip = resources.Load<AnimationClip>(resourcePath);
  if (!clip) {
    Log::Error("Animation on '", Owner().Name(), "': no loadable clip at '", resourcePath, AnimationClip::kExtension, "'");
    return nullptr;
  }
  // The name is copied first because moving `clip` in the same call could empty it before its name
  // is read.
  std::string name = clip->Name();
  return AddClip(std::move(clip), std::move(name));
}

void Animation::RemoveClip(std::string_view name) {
  // This destroys the state, even a playing one; pointers obtained from State or AddClip for it
  // must not be used afterwards.
  std::erase_if(states_, [&](const auto& s) { return s->Name() == name; });
}

AnimationState* Animation::State(std::string_view name) const {
  for (const auto& s : states_)
    if (s->Name() == name) return s.get();
  return nullptr;
}

std::shared_ptr<AnimationClip> Animation::GetClip(std::string_view name) const {
  const AnimationState* s = State(name);
  return s ? s->ClipAsset() : nullptr;
}

float Animation::GetClipLength(std::string_view name) const {
  const AnimationState* s = State(name);
  return s ? s->Length() : 0.0f;
}

// ---------------------------------------------------------------- playing

void Animation::StopOthers(const AnimationState& keep, PlayMode mode, float fadeLength) {
  // The kept state and those at rest are skipped. With a fade length the others run on until their
  // weight reaches 0; without one they stop at once.
  for (const auto& s : states_) {
    if (s.get() == &keep || !s->Enabled()) continue;
    if (mode == PlayMode::StopSameLayer && s->Layer() != keep.Layer()) continue;
    if (fadeLength > 0.0f) s->FadeTo(0.0f, fadeLength, true);
    else s->Stop();
  }
}

bool Animation::Play(std::string_view name, PlayMode mode) {
  AnimationState* state = State(name);
  if (!state) {
    Log::Warning("Animation on '", Owner().Name(), "': no clip named '", name, "' to play");
    return false;
  }
  StopOthers(*state, mode, 0.0f);
  state->Start();
  state->SetWeight(1.0f);
  return true;
}

bool Animation::Play(PlayMode mode) {
  if (defaultClipName_.empty()) {
    Log::Warning("Animation on '", Owner().Name(), "': no default clip to play");
    return false;
  }
  return Play(defaultClipName_, mode);
}

bool Animation::CrossFade(std::string_view name, float fadeLength, PlayMode mode) {
  // Written as a negated comparison so that a NaN length also ends up in Play.
  if (!(fadeLength > 0.0f)) return Play(name, mode);
  AnimationState* state = State(name);
  if (!state) {
    Log::Warning("Animation on '", Owner().Name(), "': no clip named '", name, "' to fade to");
    return false;
  }
  StopOthers(*state, mode, fadeLength);
  // Only a clip at rest is reset to weight 0. One that is already playing at 0.4, for example,
  // keeps that weight and its time, so the fade causes no jump.
  if (!state->Enabled()) {
    state->SetWeight(0.0f);
    state->Start();
  }
  state->FadeTo(1.0f, fadeLength, false);
  return true;
}

void Animation::Stop(std::string_view name) {
  if (AnimationState* s = State(name)) s->Stop();
}

void Animation::Stop() {
  for (const auto& s : states_) s->Stop();
}

bool Animation::IsPlaying(std::string_view name) const {
  const AnimationState* s = State(name);
  return s && s->Enabled();
}

bool Animation::IsPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->Enabled(); });
}

void Animation::Rebind() {
  bones_.clear();
  boneByPath_.clear();
  // The states still hold indices into the list just cleared. The new generation makes Bind look
  // them up again before ApplyPose uses them.
  ++boneGeneration_;
}

// ---------------------------------------------------------------- the frame

void Animation::Advance(float delta) {
  std::vector<AnimationEvent> crossed;
  std::vector<AnimationState*> finished;
  for (const auto& s : states_)
    if (s->Enabled() && s->Advance(delta, crossed) == AnimationState::Step::Finished) finished.push_back(s.get());
  // Finished clips are stopped only after the pose is applied, so their last sample still reaches
  // the bones. Events come last because a callback may destroy this component.
  ApplyPose();
  for (AnimationState* s : finished) s->Stop();
  Dispatch(crossed);
}

int Animation::BoneIndex(const std::string& path) {
  if (auto it = boneByPath_.find(path); it != boneByPath_.end()) return it->second;
  SceneObject* bone = path.empty() ? &Owner() : Owner().FindChild(path);
  int index = -1;
  if (bone) {
    index = static_cast<int>(bones_.size());
    bones_.emplace_back(bone);
  }
  // Failed lookups are stored too, as -1, so a missing bone is not searched for again until
  // Rebind.
  boneByPath_.emplace(path, index);
  return index;
}

void Animation::Bind(AnimationState& state) {
  const AnimationClip& clip = state.Clip();
  // This runs for every weighted clip at each pose, so the lookup is repeated only after the
  // clip's tracks or the bone list have changed.
  if (state.bound_ && state.boundTrackRevision_ == clip.TrackRevision() && state.boundBoneGeneration_ == boneGeneration_)
    return;
  state.trackBones_.clear();
  for (const BoneTrack& track : clip.Tracks()) {
    int index = BoneIndex(track.bone);
    const SceneObject* bone = index >= 0 ? bones_[index].Get() : nullptr;
    if (!bone || !state.Covers(*bone)) index = -1;
    // An entry is stored even for a missing or uncovered bone, because ApplyPose pairs tracks and
    // indices by position. Three tracks whose second bone is missing may give 0, -1, 1.
    state.trackBones_.push_back(index);
  }
  state.bound_ = true;
  state.boundTrackRevision_ = clip.TrackRevision();
  state.boundBoneGeneration_ = boneGeneration_;
}

void Animation::ApplyPose() {
  PoseBlender& blender = blender_;
  blender.Clear();
  for (const auto& s : states_) {
    if (!s->Enabled() || s->Weight() <= 0.0f) continue;
    Bind(*s);
    const float t = s->SampleTime();
    const auto& tracks = s->Clip().Tracks();
    for (std::size_t i = 0; i < tracks.size() && i < s->trackBones_.size(); ++i) {
      const int bone = s->trackBones_[i];
      if (bone < 0) continue;
      const BoneTrack& track = tracks[i];
      if (track.HasPosition())
        blender.AddVector(bone, PoseBlender::Channel::Position, s->Layer(), s->Weight(), track.SamplePosition(t));
      if (track.HasRotation()) blender.AddRotation(bone, s->Layer(), s->Weight(), track.SampleRotation(t));
      if (track.HasScale())
        blender.AddVector(bone, PoseBlender::Channel::Scale, s->Layer(), s->Weight(), track.SampleScale(t));
    }
  }
  for (const PoseBlender::Result& r : blender.Blend()) {
    SceneObject* bone = bones_[r.bone].Get();
    // A bone may have been destroyed since it was bound; its handle then gives null and the result
    // is dropped.
    if (!bone) continue;
    switch (r.channel) {
      case PoseBlender::Channel::Position: bone->SetLocalPosition(r.vector); break;
      case PoseBlender::Channel::Rotation: bone->SetLocalRotation(r.rotation); break;
      case PoseBlender::Channel::Scale: bone->SetLocalScale(r.vector); break;
    }
  }
}

void Animation::Sample() { ApplyPose(); }

// ---------------------------------------------------------------- events

int Animation::AddEventListener(std::string functionName, EventCallback listener) {
  // Ids count up from 1 and are not reused after a removal, so an old id cannot remove a newer
  // listener.
  const int id = nextListenerId_++;
  listeners_.push_back({id, std::move(functionName), std::move(listener)});
  return id;
}

void Animation::RemoveEventListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void Animation::Dispatch(const std::vector<AnimationEvent>& events) {
  // The handle tells after each callback whether this component still exists, which `this` alone
  // cannot.
  const Handle<Animation> self(this);
  for (const AnimationEvent& e : events) {
    // Callbacks may add or remove listeners, or destroy this component: call copies, check after.
    std::vector<EventCallback> calls;
    if (receiver_) calls.push_back(receiver_);
    for (const Listener& l : listeners_)
      if (l.functionName == e.functionName) calls.push_back(l.callback);
    // The name is inserted only when nothing receives the event, so each such name is logged once
    // per component and not at every crossing.
    if (calls.empty() && unheard_.insert(e.functionName).second)
      Log::Warning("Animation on '", Owner().Name(), "': nothing receives the event '", e.functionName, "'");
    for (const EventCallback& call : calls) {
      call(e);
      // `self` is tested first, since IsActiveAndEnabled may not be called on a destroyed
      // component. Returning at once also avoids touching its members again.
      if (!self || !IsActiveAndEnabled()) return;
    }
  }
}

}  // namespace eng
