#pragma once
#include <string>
#include <string_view>

#include "framework/singleton/Singleton.h"

namespace qJ {

// The older rewarded-video wrapper over its own pair of host methods, with a counter per key in
// the preference store (under the key's own text). It grants nothing itself; only a button that
// carries a VantorAdsAdapter reaches it, and no host message calls it back today.
class VantorAds : public Singleton<VantorAds> {
 public:
  static constexpr int UNLIMIT = -1;
  static constexpr const char* TYPE_GOLD = "TYPE_GOLD";
  static constexpr const char* TYPE_ENERGY = "TYPE_ENERGY";
  static constexpr const char* TYPE_DOUBLE = "TYPE_DOUBLE";

  std::string lastKey;

  virtual ~VantorAds() = default;

  static void ShowVantorAds();
  static bool IsVantorAdsReady();

  virtual void ShowVantorAds(const std::string& key);
  virtual void VantorAdsError(const std::string&) {}
  virtual void VantorAdsFinish(const std::string& str);
  virtual void VantorAdsReady(const std::string&) {}
  virtual void VantorAdsStart(const std::string&) {}

  static int GetCurrentCount(std::string_view key);
  static void SetCurrentCount(std::string_view key, int count);
  static int GetMaxCount(std::string_view) { return UNLIMIT; }
  static bool IsKeyAvailable(std::string_view key);
  static void Reset();

 protected:
  // What a finished video of the key pays: nothing, for every key.
  virtual void Reward(const std::string&) {}
};

}  // namespace qJ
