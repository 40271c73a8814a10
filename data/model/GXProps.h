#pragma once
#include <functional>
#include <string_view>

namespace Database {

struct ModelContext;

// The player's items: grenades, med kits and the three one-time unlocks.
class GXProps {
 public:
  static constexpr const char* KEY_GRENADE = "KEY_GRENADE";
  static constexpr const char* KEY_MED_KIT = "KEY_MED_KIT";
  static constexpr const char* KEY_DOUBLE_ERNERGY = "KEY_DOUBLE_ERNERGY";
  static constexpr const char* KEY_DOUBLE_TRAIN = "KEY_DOUBLE_TRAIN";
  static constexpr const char* KEY_UNLOCK_ALLWEAPON = "KEY_UNLOCK_ALLWEAPON";

  // --- hooks ---
  std::function<void()> onChange;         // the store screen's refresh
  std::function<void()> playingOnChange;  // the play screen's refresh

  explicit GXProps(const ModelContext& context) : context_(context) {}

  // --- counts ---
  int NumGrenade() const;
  void SetNumGrenade(int value);  // no checks, no hooks
  int NumMedKit() const;
  void SetNumMedKit(int value);
  // Adds `num` unless the count would go below 0; the hooks run either way.
  void ChangeGrenade(int num);
  void ChangeMedKit(int num);
  // The grenade count for "Booster_Grenade", the med-kit count for any other item.
  int NumInGameProp(std::string_view type) const;

  // --- one-time unlocks ---
  bool IsDoubleEnergy() const;
  void SetIsDoubleEnergy(bool value);  // also redraws the top bar
  bool IsDoubleTrain() const;
  void SetIsDoubleTrain(bool value);
  bool IsUnlockAllGun() const;
  void SetIsUnlockAllGun(bool value);

  // --- first run ---
  void NewUser();

 private:
  void Change(const char* key, int num);
  void SetFlag(const char* key, bool value);
  void RunHooks() const;

  const ModelContext& context_;
};

}  // namespace Database
