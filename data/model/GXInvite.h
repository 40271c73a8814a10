#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/model/InviteCodeSet.h"

namespace Database {

struct ModelContext;

// Invite codes. Every install has its own 9-character code; a player who types in a friend's
// code earns gold once per code. A code carries one of the valid numbers: the number's four
// letters in Base24 (8 symbols), put in one of four fixed orders, plus one marker digit at any of
// the first eight positions telling which order. No server: every install tells valid numbers
// by itself, because all build the same set.
class GXInvite {
 public:
  static constexpr const char* KEY_INVITE_CODE = "KEY_INVITE_CODE";
  static constexpr const char* KEY_AREADY_REDEEM_CODES = "KEY_AREADY_REDEEM_CODES";
  static constexpr const char* KEY_REDEEMED_NUM = "KEY_REDEEMED_NUM";
  static constexpr const char* KEY_OPEN_INVITE = "KEY_OPEN_INVITE";
  static constexpr int MAX_REDEEM_NUM = 50;  // codes one install may redeem
  static constexpr int MaxCodeNum = InviteCodeSet::MaxCodeNum;
  static constexpr int MAX = InviteCodeSet::MAX;
  static constexpr std::size_t kCodeLength = 9;
  static constexpr std::size_t kSymbols = 8;

  // --- the scheme: four orders (permutations of the positions 0 to 7) and their marker digits ---
  using Order = std::array<int, kSymbols>;
  static constexpr Order a0{3, 6, 0, 7, 1, 4, 2, 5};
  static constexpr Order a1{5, 2, 7, 0, 6, 3, 1, 4};
  static constexpr Order a2{1, 7, 4, 2, 0, 5, 3, 6};
  static constexpr Order a3{6, 0, 3, 5, 2, 7, 4, 1};
  static constexpr std::array<Order, 4> dictOrderRule{a0, a1, a2, a3};  // by order index
  static constexpr std::array<int, 4> orderValue{2, 4, 7, 9};           // marker digit by order index
  static constexpr std::string_view setOrderValue = "2479";              // the marker digits as characters

  using Grant = std::function<void()>;

  explicit GXInvite(const ModelContext& context);

  // --- stored state ---
  std::string InviteCode() const;  // the own code
  void SetInviteCode(const std::string& value);
  std::string RedeemedSet() const;  // "," + number for each redeemed code
  int RedeemedNum() const;
  bool HasOpenInvite() const;  // the invite screen was opened once
  void SetHasOpenInvite(bool value);

  // --- redeeming ---
  bool IsRedeemLimitReached() const { return RedeemedNum() >= MAX_REDEEM_NUM; }
  // A friend's code: refused (false, nothing changed) past the limit, for text that is not 9
  // plain ASCII characters, for the own code or number, for an invalid or already redeemed
  // number. Accepted: `grant` pays, then the number is recorded and the store saved.
  bool Redeem(std::string_view code, const Grant& grant = nullptr);
  // The checks of Redeem on the code itself, recording nothing.
  bool IsValide(std::string_view code) const;

  // --- the own code ---
  // Makes and stores the own code from the device identifier; its marker position is drawn
  // from the engine's global random generator.
  void GenerateCode();
  // Makes the own code when the stored one is not 9 characters (done when the model is made).
  void EnsureCode();

  // --- the scheme's steps ---
  static std::string ToAlpha(int number);                       // four letters, base 26, "A" = 0
  static std::optional<int> ToDec(std::string_view letters);    // none for anything but "A".."Z"
  static std::string HashToCode(int number);                    // 8 symbols
  static std::optional<int> CodeToHash(std::string_view symbols);
  static std::string OrderEncode(std::string_view symbols, int orderIndex, std::size_t markerPos);
  // The 8 symbols in their first order; none unless the code holds exactly one marker digit.
  static std::optional<std::string> OrderDecode(std::string_view code);
  // The 32-bit hash of the device identifier, made non-negative.
  static int DeviceHash(std::string_view deviceID);

  // --- first run ---
  void NewUser();

 private:
  // The number a code carries when it passes every check but the redeemed list.
  std::optional<int> CheckCode(std::string_view code) const;
  bool IsRedeemed(int number) const;

  const ModelContext& context_;
  const InviteCodeSet& codeSet_;
};

}  // namespace Database
