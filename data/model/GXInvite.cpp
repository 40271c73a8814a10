/*
 * Makes the install's own invite code and checks, decodes and records the codes of others. Making
 * runs DeviceHash, a pick from the shared number set, HashToCode and OrderEncode; CheckCode walks
 * the path back through OrderDecode and CodeToHash and ends with a lookup in the set. The own
 * code, the count and the list of redeemed numbers live in the preference store, which Redeem
 * alone saves here.
 */
#include "data/model/GXInvite.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/model/Base24.h"
#include "data/model/ModelContext.h"
#include "data/model/ModelHost.h"
#include "engine/core/Random.h"
#include "engine/prefs/PreferenceStore.h"

namespace Database {
namespace {

constexpr int kLetters = 4;
constexpr int kRadix = 26;

constexpr bool MarkersMatch() {
  for (std::size_t i = 0; i < GXInvite::orderValue.size(); ++i)
    if (GXInvite::setOrderValue[i] != '0' + GXInvite::orderValue[i]) return false;
  return GXInvite::setOrderValue.size() == GXInvite::orderValue.size();
}
static_assert(MarkersMatch(), "the marker characters are the marker digits");

// The place in setOrderValue is the order index: '7' gives 2 and so picks a2.
std::optional<std::size_t> OrderIndexOfMarker(char c) {
  const std::size_t at = GXInvite::setOrderValue.find(c);
  if (at == std::string_view::npos) return std::nullopt;
  return at;
}

bool IsPlainAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte < 0x7F;
  });
}

}  // namespace

GXInvite::GXInvite(const ModelContext& context) : context_(context), codeSet_(InviteCodeSet::Shared()) {}

std::string GXInvite::InviteCode() const { return context_.prefs.GetString(KEY_INVITE_CODE, ""); }
void GXInvite::SetInviteCode(const std::string& value) { context_.prefs.SetString(KEY_INVITE_CODE, value); }
std::string GXInvite::RedeemedSet() const { return context_.prefs.GetString(KEY_AREADY_REDEEM_CODES, ""); }
int GXInvite::RedeemedNum() const { return context_.prefs.GetInt(KEY_REDEEMED_NUM, 0); }
bool GXInvite::HasOpenInvite() const { return context_.prefs.GetInt(KEY_OPEN_INVITE, 0) > 0; }
void GXInvite::SetHasOpenInvite(bool value) { context_.prefs.SetInt(KEY_OPEN_INVITE, value ? 1 : 0); }

bool GXInvite::Redeem(std::string_view code, const Grant& grant) {
  if (IsRedeemLimitReached()) return false;
  const std::optional<int> number = CheckCode(code);
  // The number is looked up, not the text, so a redeemed code with its marker moved to another
  // position is refused too.
  if (!number || IsRedeemed(*number)) return false;
  if (grant) grant();
  context_.prefs.SetInt(KEY_REDEEMED_NUM, std::max(RedeemedNum(), 0) + 1);
  // An empty list grows to ",17" and then ",17,205"; IsRedeemed splits it at the commas.
  context_.prefs.SetString(KEY_AREADY_REDEEM_CODES, RedeemedSet() + "," + std::to_string(*number));
  context_.prefs.Save();
  return true;
}

bool GXInvite::IsValide(std::string_view code) const { return CheckCode(code).has_value(); }

void GXInvite::GenerateCode() {
  const int hash = DeviceHash(context_.host.DeviceUniqueIdentifier());
  const int number = codeSet_.Codes()[static_cast<std::size_t>(hash % MaxCodeNum)];
  const auto markerPos = static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(kSymbols)));
  // The order follows from the number (10 % 4 gives order 2, marker '7'), so for one identifier
  // only the marker position can differ between two calls.
  SetInviteCode(OrderEncode(HashToCode(number), number % static_cast<int>(dictOrderRule.size()), markerPos));
}

void GXInvite::EnsureCode() {
  if (InviteCode().size() != kCodeLength) GenerateCode();
}

// Fills from the right, lowest digit first: 705 is 1*676 + 1*26 + 3 and gives "ABBD". Zero and
// negative numbers stay "AAAA".
std::string GXInvite::ToAlpha(int number) {
  std::string letters(kLetters, 'A');
  for (int i = kLetters - 1; i >= 0 && number > 0; --i) {
    letters[static_cast<std::size_t>(i)] = static_cast<char>('A' + number % kRadix);
    number /= kRadix;
  }
  return letters;
}

std::optional<int> GXInvite::ToDec(std::string_view letters) {
  // At most four letters keep the value far below the int limit; an empty text passes and gives 0.
  if (letters.size() > kLetters) return std::nullopt;
  int value = 0;
  for (const char c : letters) {
    if (c < 'A' || c > 'Z') return std::nullopt;
    value = value * kRadix + (c - 'A');
  }
  return value;
}

std::string GXInvite::HashToCode(int number) { return Base24::Encode(ToAlpha(number)); }

std::optional<int> GXInvite::CodeToHash(std::string_view symbols) {
  const std::optional<std::string> letters = Base24::Decode(symbols);
  if (!letters) return std::nullopt;
  return ToDec(*letters);
}

// Symbol i goes to place order[i]: "ABCDEFGH" in order 0 becomes "CEGAFHBD", and marker position 2
// makes it "CE2GAFHBD". No symbol may itself be a marker digit, because OrderDecode tells the two
// apart by character alone.
std::string GXInvite::OrderEncode(std::string_view symbols, int orderIndex, std::size_t markerPos) {
  const Order& order = dictOrderRule[static_cast<std::size_t>(orderIndex)];
  std::string placed(kSymbols, ' ');
  for (std::size_t i = 0; i < kSymbols && i < symbols.size(); ++i) placed[static_cast<std::size_t>(order[i])] = symbols[i];
  placed.insert(std::min(markerPos, kSymbols - 1), 1, setOrderValue[static_cast<std::size_t>(orderIndex)]);
  return placed;
}

std::optional<std::string> GXInvite::OrderDecode(std::string_view code) {
  std::optional<std::size_t> orderIndex;
  std::string rest;
  for (const char c : code) {
    if (const auto index = OrderIndexOfMarker(c)) {
      if (orderIndex) return std::nullopt;
      orderIndex = index;
    } else {
      rest += c;
    }
  }
  if (!orderIndex || rest.size() != kSymbols) return std::nullopt;
  const Order& order = dictOrderRule[*orderIndex];
  std::string symbols(kSymbols, ' ');
  for (std::size_t i = 0; i < kSymbols; ++i) symbols[i] = rest[static_cast<std::size_t>(order[i])];
  return symbols;
}

int GXInvite::DeviceHash(std::string_view deviceID) {
  // FNV-1a: the same number for the same identifier on every run and every build.
  std::uint32_t hash = 2166136261u;
  for (const char c : deviceID) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  const auto value = static_cast<std::int32_t>(hash);
  // The smallest int32 has no positive counterpart, so negating it would overflow; GenerateCode
  // needs a non-negative value for its index.
  if (value == std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::max();
  return value < 0 ? -value : value;
}

void GXInvite::NewUser() {
  // A stored code of the right length is kept, so the own code outlives a reset.
  EnsureCode();
  context_.prefs.SetInt(KEY_REDEEMED_NUM, 0);
  context_.prefs.SetString(KEY_AREADY_REDEEM_CODES, "");
  SetHasOpenInvite(false);
}

std::optional<int> GXInvite::CheckCode(std::string_view code) const {
  // Length and plain ASCII first, before any decoding.
  if (code.size() != kCodeLength || !IsPlainAscii(code)) return std::nullopt;
  const std::string own = InviteCode();
  if (code == own) return std::nullopt;
  if (!Base24::IsValideCode(code, setOrderValue)) return std::nullopt;
  const std::optional<std::string> symbols = OrderDecode(code);
  if (!symbols) return std::nullopt;
  const std::optional<int> number = CodeToHash(*symbols);
  if (!number || !codeSet_.Contains(*number)) return std::nullopt;
  // Catches the own number under another marker position, which the text comparison above lets
  // through. An own code that does not decode skips this test.
  if (const auto ownSymbols = OrderDecode(own); ownSymbols && CodeToHash(*ownSymbols) == number) return std::nullopt;
  return number;
}

bool GXInvite::IsRedeemed(int number) const {
  const std::string text = std::to_string(number);
  const std::string set = RedeemedSet();
  std::size_t start = 0;
  while (start <= set.size()) {
    const std::size_t comma = std::min(set.find(',', start), set.size());
    // Whole entries are compared, so 12 is not found in ",123"; the empty entry before the first
    // comma matches no number.
    if (std::string_view(set).substr(start, comma - start) == text) return true;
    start = comma + 1;
  }
  return false;
}

}  // namespace Database
