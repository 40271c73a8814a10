#include "engine/ui/UIImageButton.h"
#include "framework/helpers/ISoundPlayer.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

// The game's button set-up on the real widget kit: a tap sounds the button's kind, then calls
// back; a second set-up replaces the handler; the image button goes and the hit area fits.
class ButtonKit : public UiTest {
 protected:
  struct Sound : qJ::ISoundPlayer {
    std::vector<std::string>* journal = nullptr;
    void PlayOneShot(std::string_view clip) override { journal->push_back(std::string(clip)); }
  };
  ButtonKit() {
    auto sound = std::make_shared<Sound>();
    sound->journal = &journal;
    world.SetService<qJ::ISoundPlayer>(sound);
  }
  std::vector<std::string> journal;
};

TEST_F(ButtonKit, ATapSoundsTheKindThenCallsTheOnlyHandler) {
  UIWidget& w = Add("Play", nullptr, {0, 0}, 200, 80);
  w.Owner().AddComponent<UIImageButton>();
  Step();
  qJ::SceneObjectHelper::AddButtonScript(w.Owner(), [&] { journal.push_back("first"); });
  qJ::SceneObjectHelper::AddButtonScript(w.Owner(), [&] { journal.push_back("second"); },
                                         qJ::SceneObjectHelper::BtnType::Play);
  Step();
  EXPECT_EQ(w.Owner().GetComponent<UIImageButton>(), nullptr);
  EXPECT_EQ(w.Owner().GetComponent<UIBoxCollider>()->size.x, 200);
  ASSERT_EQ(pointer.Tap(*root, "Play"), &w.Owner());
  EXPECT_EQ(journal, (std::vector<std::string>{"fx_btn_play", "second"}));
}

}  // namespace
}  // namespace eng::test
