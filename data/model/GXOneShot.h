#pragma once
#include <cstdint>
#include <string>

namespace Database {

struct ModelContext;

// One-time flags and counters that several features keep across runs.
class GXOneShot {
 public:
  static constexpr const char* KEY_IS_OPEN_BONUS199_LTO = "KEY_IS_OPEN_BONUS199_LTO";
  static constexpr const char* KEY_IS_CLICK_MORE_GAME = "KEY_IS_CLICK_MORE_GAME";
  static constexpr const char* KEY_RED_BLOOD_COUNT = "KEY_RED_BLOOD_COUNT";
  static constexpr const char* KEY_SPIN_TOT_NUM = "KEY_SPIN_TOT_NUM";
  static constexpr const char* KEY_FIRST_DOLLAR_CONSUME = "KEY_FIRST_DOLLAR_CONSUME";
  static constexpr const char* KEY_FREE_TRAIN_TUTOR = "KEY_FREE_TRAIN_TUTOR";
  static constexpr const char* KEY_LAST_ENTRY_GAME_TIME = "KEY_LAST_ENTRY_GAME_TIME";
  static constexpr const char* KEY_RELEASE_VERION = "KEY_RELEASE_VERION";
  static constexpr const char* kFirstRelease = "1.0.0";  // read for installs older than the release key

  // `release` is the running release, recorded as the one a new player started on.
  GXOneShot(const ModelContext& context, std::string release) : context_(context), release_(std::move(release)) {}

  bool IsOpenBonus199Lto() const;
  void SetIsOpenBonus199Lto(bool value);
  bool IsClickMoreGame() const;
  void SetIsClickMoreGame(bool value);
  int TutorUseHealthKitCount() const;
  void SetTutorUseHealthKitCount(int value);
  int SpinTotNum() const;
  void SetSpinTotNum(int value);
  bool FirstDollarConsume() const;  // true until the first real-money purchase
  void SetFirstDollarConsume(bool value);
  bool IsShowFreeTrainHPTutor() const;
  void SetIsShowFreeTrainHPTutor(bool value);
  std::int64_t LastEntryGameTimeUtcSec() const;  // read by nothing; unreadable reads as 0
  void SetLastEntryGameTimeUtcSec(std::int64_t value);
  std::string UserBirthReleaseVersion() const;
  void SetUserBirthReleaseVersion(const std::string& value);

  void NewUser();

 private:
  bool Flag(const char* key, bool fallback) const;
  void SetFlag(const char* key, bool value);

  const ModelContext& context_;
  std::string release_;
};

}  // namespace Database
