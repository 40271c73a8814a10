#pragma once
#include <vector>

namespace Database {

// The valid invite numbers: MaxCodeNum distinct numbers below MAX, drawn by the invite generator
// seeded with MAX, the same on every install. Built once per run and shared.
class InviteCodeSet {
 public:
  static constexpr int MaxCodeNum = 10000;  // how many numbers are valid
  static constexpr int MAX = 456976;        // 26^4, every number below it fits four letters; also the seed

  static const InviteCodeSet& Shared();

  // The numbers in the order they were drawn.
  const std::vector<int>& Codes() const { return codes_; }
  bool Contains(int number) const;

 private:
  InviteCodeSet();

  std::vector<int> codes_;    // MaxCodeNum numbers, in drawing order
  std::vector<bool> member_;  // by number below MAX: drawn
};

}  // namespace Database
