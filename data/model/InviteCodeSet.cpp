/*
 * Draws the valid invite numbers once, on the first call of Shared, and marks each in a by-number
 * table so that Contains needs no search.
 */
#include "data/model/InviteCodeSet.h"

#include "data/model/InviteCodeGenerator.h"

namespace Database {

const InviteCodeSet& InviteCodeSet::Shared() {
  static const InviteCodeSet set;
  return set;
}

InviteCodeSet::InviteCodeSet() : member_(MAX, false) {
  InviteCodeGenerator generator(MAX);
  codes_.reserve(MaxCodeNum);
  while (static_cast<int>(codes_.size()) < MaxCodeNum) {
    const int number = static_cast<int>(generator.Below(MAX));
    // Repeated draws are skipped, so the loop counts distinct numbers, not draws.
    if (member_[static_cast<std::size_t>(number)]) continue;
    member_[static_cast<std::size_t>(number)] = true;
    codes_.push_back(number);
  }
}

bool InviteCodeSet::Contains(int number) const {
  return number >= 0 && number < MAX && member_[static_cast<std::size_t>(number)];
}

}  // namespace Database
