#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class PreferenceStore;
}

namespace Database {

class ModelClock;

// A stored count that comes back by itself: one unit per whole period since its stamp, up to its
// maximum (energy, free HP trainings, free spins). Count and stamp live in the preference store
// and are read at every use; the stamp is in the units of the instance's clock: the device clock
// in seconds since the year 1, or the synchronised server clock in Unix seconds (0 before the
// first server time).
class RecoveryData {
 public:
  using FullNum = std::function<int()>;  // the current maximum, asked at every use

  // --- settings, fixed when made ---
  FullNum maxNum;
  std::string KEY_NUM;                // key of the count (int)
  std::string KEY_TIME_STAMP;         // key of the stamp (64-bit decimal text)
  int recoveryTimeSec = 0;            // the period, seconds
  bool useServerTime = false;         // server clock, else device clock
  bool remainNumCanOverFlow = false;  // whether the count may be set above the maximum

  // --- hooks ---
  std::function<void()> onRemainNumZero2One;  // run when a regeneration starts from a count of 0

  RecoveryData(eng::PreferenceStore& prefs, const ModelClock& clock, std::string keyNum, std::string keyTimeStamp,
               int recoveryTimeSec, FullNum maxNum, bool remainNumCanOverFlow, bool useServerTime);
  virtual ~RecoveryData() = default;

  // --- the count ---
  int MaxNum() const { return maxNum ? maxNum() : 0; }
  int RemainNum() const;
  // Stores `value`, capped at the maximum unless the count may overflow.
  void SetRemainNum(int value);
  bool IsFull() const { return RemainNum() >= MaxNum(); }
  // Adds `inc` (negative to spend); false, changing nothing, when the count would go below 0.
  // Leaving the full state starts a new period.
  bool ChangeRemainNum(int inc);

  // --- the stamp ---
  // A stamp that does not parse reads as now, so it never pays out periods that did not pass.
  std::int64_t TimeStampSec() const;
  void SetTimeStampSec(std::int64_t value);
  virtual std::int64_t CurrentTimeSec() const;

  // --- regeneration ---
  // Adds one unit per whole period since the stamp, up to the maximum, and restarts the period
  // now; true when units were added.
  bool Regenerate();
  // Seconds until the next unit and until the count is full (for countdowns and notifications).
  int RemainRecoveryTimeSec() const;
  int RemainFullTimeSec() const;
  // A server-clock instance that left full before the server time arrived (stamp 0) starts its
  // period when the time arrives.
  void SynTimeStamp();

  // --- first run ---
  void NewUser();

 private:
  eng::PreferenceStore& prefs_;
  const ModelClock& clock_;
};

}  // namespace Database
