/*
 * Keeps one saved counter per product: Add raises and saves it, Take lowers it in memory, and both
 * read it through Count. An id outside the product range never reaches a key, because Count reads
 * it as 0.
 */
#include "platform/controller/PendingPurchases.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {
namespace {

bool IsProduct(int id) { return id >= PendingPurchases::kFirstProduct && id <= PendingPurchases::kLastProduct; }
std::string Key(int id) { return PendingPurchases::KEY_PENDING_PURCHASE + std::to_string(id); }

}  // namespace

int PendingPurchases::Count(const eng::PreferenceStore& prefs, int id) {
  return IsProduct(id) ? prefs.GetInt(Key(id), 0) : 0;
}

bool PendingPurchases::Add(eng::PreferenceStore& prefs, int id) {
  if (!IsProduct(id)) {
    eng::Log::Error("purchase request for product ", id, ", which does not exist: not recorded");
    return false;
  }
  const int count = Count(prefs, id);
  // A negative saved count restarts at 1, since -3 raised to -2 would still be refused by Take; at
  // the int maximum it stays, as one more would overflow.
  if (count < std::numeric_limits<int>::max()) prefs.SetInt(Key(id), count < 0 ? 1 : count + 1);
  prefs.Save();
  return true;
}

bool PendingPurchases::Take(eng::PreferenceStore& prefs, int id) {
  const int count = Count(prefs, id);
  if (count <= 0) return false;
  prefs.SetInt(Key(id), count - 1);
  return true;
}

}  // namespace Database
