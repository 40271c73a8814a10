/*
 * Drives sliders, toggles, text fields and buttons through simulated pointer and keyboard input,
 * then checks their values, colours and reports; two further tests check the draw list and the
 * atlas reader. The widget tests build their objects with the fixture's Add and AddButton, and
 * Screen turns root-space points into the pixels the pointer needs. Handlers write into locals
 * captured by reference, so the tests can check which reports came and in what order. Injected
 * keys and text take effect at the following Step.
 */
#include "engine/ui/AtlasAsset.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

class WidgetTest : public UiTest {};

// The bar spans -200 to 200, so a tap at x = -100 lies 100 of 400 units in and gives 0.25. The
// thumb then stands at -200 + 0.25 * 400 = -100. The tap's y of 5 has no influence on the value.
TEST_F(WidgetTest, ASliderTakesTheValueUnderThePointerAndTheThumbMovesByTravel) {
  // A 400-unit bar centred at the origin; the foreground starts at its left edge.
  UISprite& back = Add<UISprite>("bar", nullptr, {0, 0}, 400, 40);
  UIBoxCollider::AddFitted(back.Owner());
  UISprite& front = Add<UISprite>("front", &back.Owner(), {-200, 0}, 400, 20, 1);
  front.pivot = UIPivot::Left;
  front.type = UISprite::Type::Filled;
  UIWidget& knob = Add("thumb", &back.Owner(), {0, 0}, 40, 40, 2);
  UIBoxCollider::AddFitted(knob.Owner());
  UISlider& slider = back.Owner().AddComponent<UISlider>();
  slider.foregroundWidget = Handle<UIWidget>(&front);
  slider.backgroundWidget = Handle<UIWidget>(&back);
  slider.thumb = Handle<SceneObject>(&knob.Owner());
  std::vector<float> changes;
  slider.onChange.Add([&](UIProgressBar& bar) { changes.push_back(bar.Value()); });
  Step();

  pointer.TapAt(Screen({-100, 5}));  // a quarter along the bar
  EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
  EXPECT_FLOAT_EQ(front.FillAmount(), 0.25f);
  EXPECT_NEAR(knob.Owner().LocalPosition().x, -100.0f, 1e-3f);
  // Grabbing the thumb off its centre keeps that offset while dragging.
  pointer.PressAt(Screen({-90, 0}));
  // The press at -90 is 10 units right of the thumb's centre at -100. After the move the pointer
  // is at 10 and the centre at 0, which is 0.5; without the kept offset the result would be 210 /
  // 400 = 0.525.
  pointer.MoveBy({100, 0});
  pointer.Release();
  EXPECT_NEAR(slider.Value(), 0.5f, 1e-5f);
  // Only the first and last reports are fixed, because a drag may report values in between.
  EXPECT_FLOAT_EQ(changes.front(), 0.25f);
  EXPECT_NEAR(changes.back(), 0.5f, 1e-5f);

  // Five steps put the stops at 0, 0.25, 0.5, 0.75 and 1, so 0.3 snaps to 0.25.
  slider.numberOfSteps = 5;
  slider.SetValue(0.3f);
  EXPECT_EQ(slider.Value(), 0.25f);
  slider.fillDirection = UIProgressBar::FillDirection::RightToLeft;
  // The direction is a plain field, so the foreground's invert flag is checked only after an
  // explicit update.
  slider.ForceUpdate();
  EXPECT_TRUE(front.invert);
}

TEST_F(WidgetTest, TogglesOfAGroupAreRadioButtons) {
  std::vector<UIToggle*> toggles;
  std::vector<std::string> changed;
  for (int i = 0; i < 3; ++i) {
    const std::string name = std::string("t").append(std::to_string(i));  // gcc 12 warns falsely on "t" + string
    // The centres are at -300, 0 and 300 with buttons 100 wide, so a tap hits exactly one of them.
    EventLog& log = AddButton(name, nullptr, {-300.0f + 300 * i, 0});
    UIWidget& check = Add("check", &log.Owner(), {0, 0}, 50, 50, 1);
    UIToggle& t = log.Owner().AddComponent<UIToggle>();
    t.group = 1;
    t.activeSprite = Handle<UIWidget>(&check);
    t.onChange.Add([&](UIToggle& x) { changed.push_back(x.Owner().Name() + (x.Value() ? " on" : " off")); });
    toggles.push_back(&t);
  }
  // The false keeps this change quiet: "t0 on" must not show up in the list checked below.
  toggles[0]->Set(true, false);
  pointer.TapAt(Screen({300, 0}));
  // The toggle that loses the choice reports before the one that gains it.
  EXPECT_EQ(changed, (std::vector<std::string>{"t0 off", "t2 on"}));
  EXPECT_EQ(toggles[0]->Owner().FindChild("check")->GetComponent<UIWidget>()->Alpha(), 0.0f);
  EXPECT_EQ(toggles[2]->Owner().FindChild("check")->GetComponent<UIWidget>()->Alpha(), 1.0f);
  pointer.TapAt(Screen({300, 0}));  // the choice of a radio group cannot be taken back
  EXPECT_TRUE(toggles[2]->Value());
  // With this flag a tap on the chosen toggle may clear it and leave the group with no choice.
  toggles[2]->optionCanBeNone = true;
  pointer.TapAt(Screen({300, 0}));
  EXPECT_FALSE(toggles[2]->Value());
}

TEST_F(WidgetTest, ATextFieldTakesTypedTextWithinItsLimitAndShowsCodesAsTyped) {
  EventLog& field = AddButton("field", nullptr, {0, 0}, 300, 60);
  UILabel& label = Add<UILabel>("text", &field.Owner(), {0, 0}, 300, 60);
  UIInput& in = field.Owner().AddComponent<UIInput>();
  in.label = Handle<UILabel>(&label);
  in.characterLimit = 9;
  int submitted = 0;
  in.onSubmit.Add([&] { ++submitted; });
  input.InjectText("[ff0000]ABCDEFG");  // not selected yet: ignored
  Step();
  EXPECT_EQ(in.Value(), "");
  pointer.TapAt(Screen({0, 0}));
  EXPECT_TRUE(in.IsSelected());
  input.InjectText("[ff0000]ABCDEFG");
  Step();
  // The colour code counts towards the limit like any other text: its 8 characters plus "A" make
  // 9, and "BCDEFG" is dropped.
  EXPECT_EQ(in.Value(), "[ff0000]A");  // nine glyphs
  EXPECT_EQ(label.PrintedText(), "[ff0000]A");
  // Backspace takes away the "A" and leaves the bare code. Enter follows in a frame of its own,
  // submits once and ends the selection.
  input.InjectKeyDown(KeyCode::Backspace);
  Step();
  input.InjectKeyDown(KeyCode::Enter);
  Step();
  EXPECT_EQ(in.Value(), "[ff0000]");
  EXPECT_EQ(submitted, 1);
  EXPECT_FALSE(in.IsSelected());
}

TEST_F(WidgetTest, AButtonTintsByStateAndClicksOnlyWhileEnabled) {
  UISprite& sprite = Add<UISprite>("btn", nullptr, {0, 0}, 200, 80);
  UIBoxCollider::AddFitted(sprite.Owner());
  UIButton& button = sprite.Owner().AddComponent<UIButton>();
  // With no fade time the tint can be checked right after each event, without stepping the world.
  button.duration = 0;
  int clicks = 0;
  // Adding 100 makes a handler that survived Set visible: one click would then give 101 instead of
  // 1.
  button.onClick.Add([&] { clicks += 100; });
  button.onClick.Set([&] { ++clicks; });  // replaces the handler added before
  button.SetDefaultColor({1, 1, 1, 0.8f});
  EXPECT_EQ(sprite.color, (Color{1, 1, 1, 0.8f}));
  pointer.PressAt(Screen({0, 0}));
  EXPECT_EQ(sprite.color, button.pressed);
  pointer.Release();
  EXPECT_EQ(sprite.color, (Color{1, 1, 1, 0.8f}));
  EXPECT_EQ(clicks, 1);
  button.SetIsEnabled(false);
  EXPECT_EQ(sprite.color, button.disabledColor);
  EXPECT_EQ(pointer.TapAt(Screen({0, 0})), nullptr);  // its hit area is off
  EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, SpritesCutTheirAtlasAndTheDrawListCarriesAlphaAndClip) {
  SceneObject& panelObject = world.CreateObject("panel", root);
  UIPanel& panel = panelObject.AddComponent<UIPanel>();
  panel.alpha = 0.5f;
  panel.clipping = UIPanel::Clipping::SoftClip;
  // The region is given as centre and size. Around the screen centre (640, 360) it becomes the
  // rectangle from (490, 310), 300 by 100.
  panel.SetBaseClipRegion({0, 0}, {300, 100});
  UISprite& sliced = Add<UISprite>("sliced", &panelObject, {0, 0}, 100, 40);
  sliced.SetSprite("Common.bar_back");  // 48 × 16, border 4
  sliced.type = UISprite::Type::Sliced;
  sliced.SetAlpha(0.5f);
  UISprite& filled = Add<UISprite>("filled", &panelObject, {0, 0}, 100, 40, 1);
  filled.SetAtlas(std::string("UI/Common"));
  filled.SetSpriteName("white");       // 16 × 16 at the atlas's top-left
  filled.type = UISprite::Type::Filled;
  filled.invert = true;
  // Inverted, the fill keeps the right end: a quarter of 100 is 25 units, starting at 690 - 25 =
  // 665. The texture is cut alike, from 12 to 16 of its 16 pixels.
  filled.SetFillAmount(0.25f);

  const auto items = UIDrawList::Build(*camera);
  ASSERT_EQ(items.size(), 10u);  // nine slices and one fill
  const UIDrawItem& corner = items[0];
  EXPECT_EQ(corner.image, "UI/Common");
  // The 100 by 40 sprite starts at 640 - 50 = 590 and 360 - 20 = 340, and its border of 4 gives
  // the corner's size.
  ExpectNear(corner.screenRect, {590, 340, 4, 4});
  ExpectNear(corner.uv, {16.0f / 64, 1 - 16.0f / 64, 4.0f / 64, 4.0f / 64});  // the sprite's bottom-left
  EXPECT_FLOAT_EQ(corner.color.a, 0.25f);  // own alpha times the panel's
  // An item without a clip would make the dereference below invalid, so the test stops here.
  ASSERT_TRUE(corner.clip);
  ExpectNear(*corner.clip, {490, 310, 300, 100});
  const UIDrawItem& fill = items[9];
  ExpectNear(fill.screenRect, {665, 340, 25, 40});  // the right quarter
  ExpectNear(fill.uv, {12.0f / 64, 1 - 16.0f / 64, 4.0f / 64, 16.0f / 64});
  // The filled sprite has depth 1 and so comes after the nine slices of depth 0.
  EXPECT_EQ(items[9].order, 9);
}

TEST(AtlasReader, BadAtlasesAreRejectedNamingTheFileAndField) {
  struct Case {
    const char* json;
    const char* error;
  };
  // Each text breaks one rule. The sprite at x = 4 with width 8 would end at 12 in an image 8
  // wide, and borders of 3 + 3 = 6 do not fit into a sprite of 4.
  const Case cases[] = {
      {"{", "a.atlas.json: not valid JSON"},
      {R"({"width": 8, "height": 8})", "a.atlas.json: image: an atlas needs its image's path"},
      {R"({"image": "i", "width": 0, "height": 8})", "a.atlas.json: width: the image size must be positive"},
      {R"({"image": "i", "width": 8, "height": 8, "sprites": [{"name": "s", "x": 4, "y": 0, "width": 8, "height": 8}]})",
       "sprites[0]: sprite 's' does not lie inside the 8x8 image"},
      {R"({"image": "i", "width": 8, "height": 8, "sprites": [{"name": "s", "width": 2, "height": 2},
                                                            {"name": "s", "width": 2, "height": 2}]})",
       "sprites[1]: sprite 's' appears twice"},
      {R"({"image": "i", "width": 8, "height": 8, "sprites": [{"name": "s", "width": 4, "height": 4, "border": [3, 0, 3, 0]}]})",
       "sprite 's' has a border larger than itself"},
      {R"({"image": "i", "width": 8.5, "height": 8})", "a.atlas.json: width: expected a whole number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    std::vector<std::string> errors;
    // The callback refers to this pass's own list, so it has to be removed before the pass ends.
    const int id = Log::AddCallback([&](LogLevel, const std::string& m) { errors.push_back(m); });
    Log::SetStderrLevel(LogLevel::Silent);
    EXPECT_EQ(AtlasAsset::Read(c.json, "a.atlas.json"), nullptr);
    Log::RemoveCallback(id);
    bool found = false;
    // The expected text may be part of a longer message, and it may stand in any of the logged
    // ones.
    for (const auto& e : errors) found = found || e.find(c.error) != std::string::npos;
    EXPECT_TRUE(found) << (errors.empty() ? "no error" : errors.front());
  }
}

}  // namespace
}  // namespace eng::test
