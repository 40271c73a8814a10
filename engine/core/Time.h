#pragma once
#include <cstdint>

namespace eng {

// The frame's clocks. Game time is scaled and stands still at scale 0; real time is not. The
// world advances these once at the start of every frame.
class Time {
 public:
  float TimeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }

  float DeltaTime() const { return deltaTime_; }                  // scaled seconds this frame
  float UnscaledDeltaTime() const { return unscaledDeltaTime_; }  // unscaled seconds this frame
  float SmoothDeltaTime() const { return smoothDeltaTime_; }      // scaled, smoothed over frames
  double GameTime() const { return gameTime_; }                   // scaled seconds since start
  double UnscaledTime() const { return unscaledTime_; }           // unscaled seconds since start
  // Real seconds since start-up, read live from the real clock.
  double RealtimeSinceStartup() const;
  // Real seconds since start-up as sampled at the start of this frame (the widget kit's clock).
  double FrameRealTime() const { return frameRealTime_; }
  // The sampled real clock's delta this frame, clamped to 0..1 s (the widget kit's delta).
  float RealDeltaTime() const { return realDeltaTime_; }
  std::int64_t FrameCount() const { return frameCount_; }

  float FixedDeltaTime() const { return fixedDeltaTime_; }
  void SetFixedDeltaTime(float dt) { fixedDeltaTime_ = dt > 1e-4f ? dt : 1e-4f; }
  // The most game time one frame may advance; a long stall does not become a huge step.
  float MaximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float dt) { maximumDeltaTime_ = dt; }
  int TargetFrameRate() const { return targetFrameRate_; }  // -1: as fast as possible
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // True while the world runs its physics steps.
  bool InPhysicsStep() const { return inPhysicsStep_; }

 private:
  friend class World;
  // Reads the real clock; a test's manual clock or the steady clock.
  double (*realClock_)(const void*) = nullptr;
  const void* realClockContext_ = nullptr;

  float timeScale_ = 1.0f;
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float smoothDeltaTime_ = 0.0f;
  float realDeltaTime_ = 0.0f;
  double gameTime_ = 0.0;
  double unscaledTime_ = 0.0;
  double frameRealTime_ = 0.0;
  std::int64_t frameCount_ = 0;
  float fixedDeltaTime_ = 0.02f;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int targetFrameRate_ = -1;
  bool inPhysicsStep_ = false;
};

}  // namespace eng
