// Invite codes: the text encoding, the fixed valid set, the own code and redeeming friends' codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "data/model/Base24.h"
#include "engine/core/Random.h"
#include "tests/data/ModelFixture.h"

namespace Database::test {
namespace {

TEST(Base24, DecodesWhatItEncodesAndRefusesAnythingElse) {
  // Starts with the NUL character, so the round trip works only if lengths are kept and no text is
  // cut at a zero byte.
  std::string everyAscii;
  for (int c = 0; c < 128; ++c) everyAscii += static_cast<char>(c);
  for (const std::string& text : {std::string(), std::string("A"), std::string("AZQX"), everyAscii})
    EXPECT_EQ(Base24::Decode(Base24::Encode(text)), text);
  EXPECT_EQ(Base24::Encode("AZ"), "CTDU");
  // Among these are an odd length, lower case, a digit and a space. Decode returns an optional, so
  // a refusal differs from the empty text that an empty code decodes to.
  for (const char* bad : {"CTD", "CTDI", "ctds", "CT1S", "ZZ", "CT DS"}) EXPECT_FALSE(Base24::Decode(bad)) << bad;
  // The last character must be one of those in the second argument: 7 is, 6 is not.
  EXPECT_TRUE(Base24::IsValideCode("CTDS7", "2479"));
  EXPECT_FALSE(Base24::IsValideCode("CTDS6", "2479"));
}

// Installs tell valid codes only if all of them draw the same set: these values pin the scheme.
TEST(InviteScheme, TheValidSetIsTheSameOnEveryInstall) {
  const InviteCodeSet& set = InviteCodeSet::Shared();
  ASSERT_EQ(set.Codes().size(), 10000u);
  EXPECT_EQ(std::set<int>(set.Codes().begin(), set.Codes().end()).size(), 10000u);
  // The order of drawing counts as well as the content, because an install picks its own number by
  // position in this list.
  const std::vector<int> firstDrawn(set.Codes().begin(), set.Codes().begin() + 5);
  EXPECT_EQ(firstDrawn, (std::vector<int>{116607, 347164, 423849, 97972, 142012}));
  // The hash modulo 10000 is that position, here 195, so a changed hash would give existing
  // devices other codes.
  EXPECT_EQ(GXInvite::DeviceHash("device-0001"), 1285690195);
  EXPECT_EQ(GXInvite::ToAlpha(0), "AAAA");
  // Four letters count in base 26 with A as zero, so the last value is 26^4 - 1 = 456975.
  EXPECT_EQ(GXInvite::ToAlpha(456975), "ZZZZ");
  EXPECT_EQ(GXInvite::ToDec("BAAA"), 26 * 26 * 26);
}

// Runs 10000 numbers through 4 orders and 8 marker positions. OrderDecode gets only the code, so
// the code itself must carry what is needed to undo both. The checks are fatal so that a broken
// scheme reports once.
TEST(InviteScheme, EveryValidNumberSurvivesEveryOrderAndMarkerPosition) {
  for (const int number : InviteCodeSet::Shared().Codes()) {
    const std::string symbols = GXInvite::HashToCode(number);
    ASSERT_EQ(symbols.size(), 8u);
    ASSERT_EQ(GXInvite::CodeToHash(symbols), number);
    for (int order = 0; order < 4; ++order) {
      for (std::size_t marker = 0; marker < 8; ++marker) {
        const std::string code = GXInvite::OrderEncode(symbols, order, marker);
        ASSERT_EQ(code.size(), 9u);
        ASSERT_EQ(GXInvite::OrderDecode(code), symbols) << code;
      }
    }
  }
}

class InviteTest : public ModelTest {
 protected:
  // A code of the valid number after the own one, with its marker at `marker`.
  std::string FriendCode(int offset = 1, std::size_t marker = 3) const {
    const auto& codes = InviteCodeSet::Shared().Codes();
    // Undoes the model's own code to get its number. Both results are optional and dereferenced
    // unchecked, so a model with a valid own code must exist.
    const int own = *GXInvite::CodeToHash(*GXInvite::OrderDecode(model->Invite().InviteCode()));
    const auto at = std::find(codes.begin(), codes.end(), own) - codes.begin();
    // Wraps at the end of the list: position 9999 with offset 1 gives position 0. Offsets 1 to
    // 9999 never give the own number.
    const int number = codes[static_cast<std::size_t>((at + offset) % 10000)];
    return GXInvite::OrderEncode(GXInvite::HashToCode(number), number % 4, marker);
  }
  // Gives another spelling of the same number: the symbols and the marker character stay, and only
  // the marker's place changes. A position past the end is cut to the end.
  static std::string MoveMarker(const std::string& code, std::size_t to) {
    std::string moved = code;
    const std::size_t at = moved.find_first_of(GXInvite::setOrderValue);
    const char marker = moved[at];
    moved.erase(at, 1);
    moved.insert(std::min(to, moved.size()), 1, marker);
    return moved;
  }
};

TEST_F(InviteTest, OwnCodesOfAnyDeviceCarryAValidNumber) {
  MakeModel();
  for (int device = 0; device < 300; ++device) {
    host.deviceID = "device-" + std::to_string(device * 7919);
    model->Invite().GenerateCode();
    const std::string code = model->Invite().InviteCode();
    ASSERT_EQ(code.size(), 9u);
    const auto number = GXInvite::CodeToHash(*GXInvite::OrderDecode(code));
    // The remainder becomes an unsigned index, so DeviceHash must not be negative.
    const int expected = InviteCodeSet::Shared().Codes()[static_cast<std::size_t>(GXInvite::DeviceHash(host.deviceID) % 10000)];
    ASSERT_EQ(number, expected) << code;
  }
}

TEST_F(InviteTest, BadCodesAreRefusedAndChangeNothing) {
  GXInvite& invite = MakeModel().Invite();
  const std::string own = invite.InviteCode();
  const std::string good = FriendCode();
  std::string lower = good;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string twoMarkers = good;
  // Overwrites an ordinary symbol, so the length stays nine and only the second marker is wrong.
  twoMarkers[twoMarkers.find_first_not_of(GXInvite::setOrderValue)] = GXInvite::setOrderValue[0];
  std::string noMarker = good;
  noMarker[good.find_first_of(GXInvite::setOrderValue)] = 'A';
  std::string outsideTheSet = GXInvite::OrderEncode(GXInvite::HashToCode(0), 0, 0);
  // Walks up from 0 to the first number outside the set. While n is in the set the code for n + 1
  // is built, so when the loop ends the code belongs to the n that stopped it.
  for (int n = 0; InviteCodeSet::Shared().Contains(n); ++n)
    outsideTheSet = GXInvite::OrderEncode(GXInvite::HashToCode(n + 1), (n + 1) % 4, 0);
  // The cases with a space or a two-byte character at an end mostly keep nine bytes, so a length
  // check alone would not refuse them.
  const std::string bad[] = {
      own,                           // the own code
      MoveMarker(own, own.find_first_of(GXInvite::setOrderValue) == 0 ? 1 : 0),  // the own number
      twoMarkers, noMarker, lower, outsideTheSet,
      good.substr(0, 8), good + "A", std::string(" ").append(good, 1), good.substr(0, 8) + " ",
      std::string("\xC3\x84").append(good, 2),  // a two-byte character makes nine bytes
      std::string("ABC\0EFGH2", 9),  // a NUL inside
      "",
  };
  for (const std::string& code : bad) {
    EXPECT_FALSE(invite.IsValide(code)) << code;
    EXPECT_FALSE(invite.Redeem(code, [] { ADD_FAILURE() << "paid for a bad code"; })) << code;
  }
  EXPECT_EQ(invite.RedeemedNum(), 0);
  EXPECT_EQ(invite.RedeemedSet(), "");
}

TEST_F(InviteTest, AFriendsCodeIsPaidOnceWhereverItsMarkerStands) {
  UseFile();
  GXInvite& invite = MakeModel().Invite();
  int paid = 0;
  const auto grant = [&] {
    EXPECT_EQ(model->Invite().RedeemedNum(), 0) << "recorded before it was paid";
    ++paid;
  };
  const std::string code = FriendCode(1, 3);
  EXPECT_TRUE(invite.IsValide(code));
  EXPECT_TRUE(invite.Redeem(code, grant));
  EXPECT_FALSE(invite.Redeem(code, grant));
  // The same number with its marker elsewhere: what is remembered has to be the number, not the
  // text typed in.
  EXPECT_FALSE(invite.Redeem(MoveMarker(code, 0), grant));
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(prefs->HasUnsavedChanges());
  GXInvite& next = Restart().Invite();
  EXPECT_EQ(next.RedeemedNum(), 1);
  EXPECT_FALSE(next.Redeem(code));
  EXPECT_TRUE(next.Redeem(FriendCode(2, 7)));
}

TEST_F(InviteTest, RedeemingStopsAtTheLimitItself) {
  GXInvite& invite = MakeModel().Invite();
  // The offsets differ, so no code is refused as a repeat and only the limit can stop the series.
  for (int i = 1; i <= GXInvite::MAX_REDEEM_NUM; ++i) ASSERT_TRUE(invite.Redeem(FriendCode(i))) << i;
  EXPECT_TRUE(invite.IsRedeemLimitReached());
  const std::string next = FriendCode(GXInvite::MAX_REDEEM_NUM + 1);
  // The code still counts as valid, so the refusal below comes from Redeem's own check of the
  // limit.
  EXPECT_TRUE(invite.IsValide(next));
  EXPECT_FALSE(invite.Redeem(next));
  EXPECT_EQ(invite.RedeemedNum(), GXInvite::MAX_REDEEM_NUM);
}

TEST_F(InviteTest, MakingTheModelLeavesTheGlobalRandomSequenceUnrepeatable) {
  const auto drawsAfterMaking = [this] {
    MakeModel(false);
    std::vector<std::uint32_t> draws;
    for (int i = 0; i < 4; ++i) draws.push_back(eng::Random::NextUInt());
    return draws;
  };
  // The valid set is the same on each install, but drawing it must not leave the global generator
  // on a fixed seed. Otherwise both runs would give the same four numbers.
  EXPECT_NE(drawsAfterMaking(), drawsAfterMaking());
}

}  // namespace
}  // namespace Database::test
