// A valid invite code of another install than the player's own: what a friend would share.
// Shared by the invite dialog's tests and the road of a whole game.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>

#include "data/model/GXInvite.h"
#include "data/model/InviteCodeSet.h"

namespace eng::test {

// The code `offset` places after the own one in the set of valid codes.
inline std::string FriendCode(const Database::GXInvite& own, int offset) {
  using Database::GXInvite;
  const auto& codes = Database::InviteCodeSet::Shared().Codes();
  const int hash = *GXInvite::CodeToHash(*GXInvite::OrderDecode(own.InviteCode()));
  const auto at = std::find(codes.begin(), codes.end(), hash) - codes.begin();
  const int number = codes[static_cast<std::size_t>((at + offset) % codes.size())];
  return GXInvite::OrderEncode(GXInvite::HashToCode(number), number % 4, 3);
}

}  // namespace eng::test
