#pragma once
#include <array>

namespace Database {

// The real-money products: what each currency pack grants and the price text the revenue events
// carry. Product ids: gold packs 0 to 5, cash packs 6 to 11, the limited-time offer 12, the daily
// gold plan 13. A pack's position within its kind (0 to 5) indexes the amounts and the prices.
struct CurrencyPacks {
  static constexpr int kPacksPerKind = 6;
  static constexpr std::array<int, kPacksPerKind> goldNum{50, 130, 300, 650, 1700, 3500};
  static constexpr std::array<int, kPacksPerKind> cashNum{5000, 13000, 30000, 65000, 170000, 350000};
  // The six pack prices for ids 0 to 5, the same again for ids 6 to 11, then the offer's.
  static constexpr std::array<const char*, 13> dollarNum{"1.99", "4.99", "9.99", "19.99", "49.99", "99.99", "1.99",
                                                         "4.99", "9.99", "19.99", "49.99", "99.99", "4.99"};
  static constexpr const char* kOfferPrice = "4.99";
};

}  // namespace Database
