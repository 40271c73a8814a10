#include "engine/ui/UICenterOnChild.h"
#include "engine/ui/UICenterOnClick.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

// A carousel: a clipped horizontal scroll view 500 units wide with five 180-unit cards 200
// apart, a centre-on-child on their parent and a centre-on-click on each card.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    view = &world.CreateObject("view", root);
    panel = &view->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->SetBaseClipRegion({0, 0}, {500, 200});
    scroll = &view->AddComponent<UIScrollView>();
    scroll->momentumAmount = 0;  // no glide: a release centres the nearest card
    SceneObject& grid = world.CreateObject("grid", view);
    center = &grid.AddComponent<UICenterOnChild>();
    center->onCenter.Add([this](SceneObject& card) { started.push_back(card.Name()); });
    for (int i = 0; i < 5; ++i) {
      UIWidget& card = Add("card" + std::to_string(i), &grid, {200.0f * i, 0}, 180, 150);
      UIBoxCollider::AddFitted(card.Owner());
      card.Owner().AddComponent<UIDragScrollView>();
      card.Owner().AddComponent<UICenterOnClick>();
    }
  }
  // Where a card stands from the clip region's centre, in root units.
  float FromCentre(const std::string& card) const {
    const SceneObject* c = view->FindChild("grid/" + card);
    return root->InverseTransformPoint(c->Position()).x - root->InverseTransformPoint(scroll->PanelCenter()).x;
  }

  SceneObject* view = nullptr;
  UIPanel* panel = nullptr;
  UIScrollView* scroll = nullptr;
  UICenterOnChild* center = nullptr;
  std::vector<std::string> started;
};

TEST_F(ScrollViewTest, AReleasedDragCentresTheNearestCardAndReportsItWhenCentringStarts) {
  Step();
  EXPECT_EQ(center->CenteredObject(), view->FindChild("grid/card0"));
  EXPECT_EQ(started, std::vector<std::string>{"card0"});

  // card2 lies outside the clip region: a touch there finds nothing.
  EXPECT_EQ(pointer.Tap(*view, "grid/card2"), nullptr);
  // Drag the content 330 units left by card1: card2 ends 70 right of the centre, the nearest.
  SceneObject* pressed = pointer.Drag(*view, "grid/card1", {-330, 0}, 6);
  EXPECT_EQ(pressed, view->FindChild("grid/card1"));
  EXPECT_EQ(center->CenteredObject(), view->FindChild("grid/card2"));
  EXPECT_EQ(started, (std::vector<std::string>{"card0", "card2"}));
  EXPECT_GT(FromCentre("card2"), 50.0f);  // the spring has only begun (70 to go at the release)
  Step(90);
  EXPECT_NEAR(FromCentre("card2"), 0.0f, 0.1f);
  // The content moved; the clip region stayed where it was on screen.
  EXPECT_NEAR(panel->clipOffset.x, -view->LocalPosition().x, 1e-3f);
  EXPECT_NEAR(root->InverseTransformPoint(scroll->PanelCenter()).x, 0.0f, 1e-3f);
}

TEST_F(ScrollViewTest, AClickOrACallCentresThatCard) {
  Step();
  const std::string tapped = pointer.Tap(*view, "grid/card1")->Name();
  EXPECT_EQ(tapped, "card1");
  Step(90);
  EXPECT_NEAR(FromCentre("card1"), 0.0f, 0.1f);

  center->CenterOn(*view->FindChild("grid/card4"));
  EXPECT_EQ(center->CenteredObject(), view->FindChild("grid/card4"));
  Step(90);
  EXPECT_NEAR(FromCentre("card4"), 0.0f, 0.1f);
  EXPECT_EQ(started, (std::vector<std::string>{"card0", "card1", "card4"}));
}

class ScrollListTest : public UiTest {};

TEST_F(ScrollListTest, ContentDraggedPastItsEndSpringsBackInsideTheRegion) {
  // A vertical list taller than its 300-unit region, flush with the region's top.
  SceneObject& view = world.CreateObject("list", root);
  UIPanel& panel = view.AddComponent<UIPanel>();
  panel.clipping = UIPanel::Clipping::SoftClip;
  panel.SetBaseClipRegion({0, 0}, {200, 300});
  UIScrollView& scroll = view.AddComponent<UIScrollView>();
  scroll.movement = UIScrollView::Movement::Vertical;
  scroll.momentumAmount = 0;
  for (int i = 0; i < 5; ++i) {
    UIWidget& row = Add("row" + std::to_string(i), &view, {0, 100.0f - 110 * i}, 180, 100);
    UIBoxCollider::AddFitted(row.Owner());
    row.Owner().AddComponent<UIDragScrollView>();
  }
  Step();
  pointer.Drag(view, "row0", {30, -200}, 5);  // down and sideways: only the vertical part moves it
  EXPECT_EQ(view.LocalPosition().x, 0.0f);
  EXPECT_LT(view.LocalPosition().y, -150.0f);
  Step(90);
  EXPECT_NEAR(view.LocalPosition().y, 0.0f, 0.1f);
  EXPECT_NEAR(panel.clipOffset.y, 0.0f, 0.1f);

  // A widget outside the region is moved in at once.
  UIWidget& stray = Add("stray", &view, {300, 0}, 50, 50);
  EXPECT_TRUE(panel.ConstrainTargetToBounds(stray.Owner()));
  EXPECT_NEAR(stray.Owner().LocalPosition().x, 75.0f, 1e-3f);
  EXPECT_FALSE(panel.ConstrainTargetToBounds(stray.Owner()));
}

}  // namespace
}  // namespace eng::test
