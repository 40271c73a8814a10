#pragma once

namespace eng {
class PreferenceStore;
}

namespace Database {

// Real-money purchases asked of the host and not yet reported bought, counted per product in the
// saved state, so a purchase report is granted only against a request, and once: a repeated or
// unasked report finds none. A request is saved at once; taking one off is saved only with its
// grant, in the same transaction, so a kill neither forgets a request nor loses a paid grant nor
// lets a granted one be granted again.
class PendingPurchases {
 public:
  static constexpr const char* KEY_PENDING_PURCHASE = "KEY_PENDING_PURCHASE_";  // + product id
  static constexpr int kFirstProduct = 0;
  static constexpr int kLastProduct = 13;

  PendingPurchases() = delete;

  static int Count(const eng::PreferenceStore& prefs, int id);
  // One more request of a product; false (nothing recorded) for an id that names no product.
  static bool Add(eng::PreferenceStore& prefs, int id);
  // Takes one request off, in memory: the caller saves it with the grant. False when none is
  // pending.
  static bool Take(eng::PreferenceStore& prefs, int id);
};

}  // namespace Database
