/*
 * Passes video requests on to BrumblePlatform and counts finished videos per key in the preference
 * store. The keyed ShowVantorAds has to come before VantorAdsFinish, which rewards and counts the
 * key stored last. Without a current world or a store, counts read as 0 and writes are dropped.
 */
#include "platform/bridge/VantorAds.h"

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "platform/bridge/BrumblePlatform.h"

namespace qJ {
namespace {

eng::PreferenceStore* Store() {
  eng::World* world = eng::World::Current();
  return world ? world->GetService<eng::PreferenceStore>() : nullptr;
}

}  // namespace

void VantorAds::ShowVantorAds() { BrumblePlatform::ShowVantorAds(); }

bool VantorAds::IsVantorAdsReady() { return BrumblePlatform::IsVantorAdsReady(); }

void VantorAds::ShowVantorAds(const std::string& key) {
  lastKey = key;
  ShowVantorAds();
}

void VantorAds::VantorAdsFinish(const std::string&) {
  if (lastKey.empty()) return;
  Reward(lastKey);
  SetCurrentCount(lastKey, GetCurrentCount(lastKey) + 1);
}

int VantorAds::GetCurrentCount(std::string_view key) {
  const eng::PreferenceStore* store = Store();
  return store ? store->GetInt(key, 0) : 0;
}

void VantorAds::SetCurrentCount(std::string_view key, int count) {
  if (eng::PreferenceStore* store = Store()) store->SetInt(key, count);
}

bool VantorAds::IsKeyAvailable(std::string_view key) {
  // GetMaxCount answers UNLIMIT for every key, so the stored count does not decide here.
  return GetMaxCount(key) == UNLIMIT || GetCurrentCount(key) < GetMaxCount(key);
}

void VantorAds::Reset() {
  for (const char* key : {TYPE_GOLD, TYPE_ENERGY, TYPE_DOUBLE}) SetCurrentCount(key, 0);
}

}  // namespace qJ
