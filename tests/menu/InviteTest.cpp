// The invite dialog on its shipped page: a friend's code typed and redeemed by taps pays once;
// the own code, bad codes, a code used twice and codes past the limit are refused, the dialog
// staying open with the text typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/model/GXInvite.h"
#include "data/tables/PMConfigReader.h"
#include "framework/scene/MainLoadingHelper.h"
#include "menu/UIInviteState.h"
#include "menu/UILoadingState.h"
#include "menu/UIMainPageState.h"
#include "tests/menu/MenuScreensFixture.h"
#include "tests/support/FriendCode.h"
#include "tests/support/UITestPointer.h"

namespace mv::ui::test {
namespace {

using Database::GXInvite;
using qJ::MainUIManager;

class InviteTest : public MenuScreensTest {
 protected:
  InviteTest() {
    mv::MainLoadingHelper::Instance().isLoadingFinished = true;
    EXPECT_TRUE(manager->Next(MainUIManager::UI_MAIN_PAGE));
    Frames(3);
  }
  eng::SceneObject& Page() { return *manager->Owner().FindChild(UIInviteState::kKey); }
  // Gives the state object behind the page, needed to reach its input field; Page() gives the
  // scene object that taps and lookups work on.
  UIInviteState& Dialog() { return *manager->GetState<UIInviteState>(UIInviteState::kKey); }
  void OpenByTap() {
    eng::UITestPointer pointer(world, [this] { Frames(); });
    ASSERT_NE(pointer.Tap(*manager->Owner().FindChild(MainUIManager::UI_MAIN_PAGE),
                          UIMainPageState::strInvite),
              nullptr);
    Frames(3);
    ASSERT_EQ(manager->CurrentStateKey(), UIInviteState::kKey);
  }
  // Types the text into the field and taps redeem twice.
  void Redeem(const std::string& text) {
    Dialog().input->SetValue(text);
    eng::UITestPointer pointer(world, [this] { Frames(); });
    // Two taps in a row, so a code that is accepted must still pay only once. Neither result is
    // asserted, because the dialog may be gone by the second tap.
    pointer.Tap(Page(), UIInviteState::kRedeem);
    pointer.Tap(Page(), UIInviteState::kRedeem);
    Frames(3);
  }
  // A valid code of another install.
  std::string FriendCode(int offset) { return eng::test::FriendCode(Model().Invite(), offset); }
  // Read from the global table, so the expected gold follows the configured reward.
  int Gift() { return Database::PMConfig::PMConfigReader::Instance().exGlobal.InviteFriendGold(); }
};

TEST_F(InviteTest, TheInvitePageHoldsItsContract) {
  EXPECT_EQ(UIInviteState::Contract().CheckTemplate(world.GetResources()),
            std::vector<std::string>{});
}

TEST_F(InviteTest, AFriendsCodePaysOnceAndEverythingElseIsRefused) {
  Database::GXModel& m = Model();
  const int gold = m.Gold();
  OpenByTap();
  // Merely opening the dialog leaves the player with an open invite, whose code the label shows
  // behind a color tag.
  EXPECT_TRUE(m.Invite().HasOpenInvite());
  EXPECT_EQ(Page().FindChild("lb_your_code")->GetComponent<eng::UILabel>()->Text(),
            "[00ff00]" + m.Invite().InviteCode());
  const std::string friendCode = FriendCode(1);
  struct Case {
    std::string what, typed;
    bool accepted;
  };
  // Order matters: the friend's code has to be accepted before the last case can try it as a used
  // one. The blanks around it show that the typed text is trimmed before it is checked.
  const std::vector<Case> cases{
      {"the own code", m.Invite().InviteCode(), false},
      {"a bad code", "ABCDEFGH2", false},
      {"too short", friendCode.substr(0, 8), false},
      {"a friend's code with blanks around it", "  " + friendCode + " ", true},
      {"the same code again", friendCode, false},
  };
  int paid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An accepted code returns to the main page, so the following case has to open the dialog
    // again. After a refusal it is still open.
    if (manager->CurrentStateKey() != UIInviteState::kKey) OpenByTap();
    Redeem(c.typed);
    if (c.accepted) ++paid;
    // Compared after every case with the running number of accepted codes, so a refused code that
    // paid, or a double payment, shows up at the case that caused it.
    EXPECT_EQ(m.Gold(), gold + paid * Gift());
    EXPECT_EQ(manager->CurrentStateKey(),
              c.accepted ? MainUIManager::UI_MAIN_PAGE : UIInviteState::kKey);
    if (!c.accepted) {
      EXPECT_EQ(Dialog().input->Value(), c.typed);  // the field keeps the text
    }
  }
  EXPECT_EQ(m.Invite().RedeemedNum(), 1);
}

TEST_F(InviteTest, TheFiftiethCodeIsTheLastOne) {
  Database::GXModel& m = Model();
  // Fills all places but one straight through the model, which is quicker than taps. Each offset
  // gives a different code, since a repeated one would be refused.
  for (int i = 1; i < GXInvite::MAX_REDEEM_NUM; ++i)
    ASSERT_TRUE(m.Invite().Redeem(FriendCode(i))) << i;
  OpenByTap();
  // Taken after the direct redemptions, so only what the dialog pays from here on is measured.
  const int gold = m.Gold();
  Redeem(FriendCode(GXInvite::MAX_REDEEM_NUM));
  EXPECT_EQ(m.Gold(), gold + Gift());
  // The last accepted code closed the dialog, so it is opened again for the one past the limit.
  OpenByTap();
  Redeem(FriendCode(GXInvite::MAX_REDEEM_NUM + 1));  // valid, but past the limit
  // Still a single gift above the starting gold: the refused code adds nothing, and the dialog
  // stays open.
  EXPECT_EQ(m.Gold(), gold + Gift());
  EXPECT_EQ(m.Invite().RedeemedNum(), GXInvite::MAX_REDEEM_NUM);
  EXPECT_EQ(manager->CurrentStateKey(), UIInviteState::kKey);
}

}  // namespace
}  // namespace mv::ui::test
