/*
 * Checks where an anchor puts its object, first against the screen through whole frames at several
 * sizes, then against a container widget through direct Apply calls. Both tests build their
 * anchors with the fixture's helper and compare local positions, which are in root units because
 * the objects hang directly below the root.
 */
#include <cmath>

#include "engine/ui/UIAnchor.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

class AnchorTest : public UiTest {
 protected:
  UIAnchor& Anchor(const std::string& name, UIAnchor::Side side, Vector2 relative, bool once = true) {
    SceneObject& o = world.CreateObject(name, root);
    UIAnchor& a = o.AddComponent<UIAnchor>();
    a.side = side;
    a.relativeOffset = relative;
    a.runOnlyOnce = once;
    return a;
  }
  Vector2 At(const UIAnchor& a) const { return {a.Owner().LocalPosition().x, a.Owner().LocalPosition().y}; }
};

TEST_F(AnchorTest, RelativeOffsetsFollowTheScreenAcrossSizeChanges) {
  UIAnchor& corner = Anchor("corner", UIAnchor::Side::TopRight, {-0.1f, -0.1f});
  UIAnchor& low = Anchor("low", UIAnchor::Side::BottomLeft, {0.25f, 0.05f}, false);
  UIAnchor& middle = Anchor("middle", UIAnchor::Side::Center, {0, 0});
  middle.pixelOffset = {20, -10};
  Step();
  // Being off must not stop this anchor from following the size changes in the loop below.
  EXPECT_FALSE(corner.Enabled());  // run once, then off
  EXPECT_TRUE(low.Enabled());

  struct Size {
    int w, h;
  };
  // The root is 720 units high whatever the screen, so only the width in units changes.
  for (const Size s : {Size{1280, 720}, Size{1920, 1080}, Size{1440, 720}, Size{960, 720}}) {
    SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
    world.Screen().width = s.w;
    world.Screen().height = s.h;
    Step();
    // At 960x720 the root is 960 units wide: the corner's x is 480 - 96 = 384 and low's is -480 +
    // 240 = -240. Their y stays at 360 - 72 = 288 and -360 + 36 = -324.
    const float unitsWide = 720.0f * s.w / s.h;
    EXPECT_EQ(At(corner), (Vector2{std::round(0.4f * unitsWide), 288}));
    EXPECT_EQ(At(low), (Vector2{std::round(-0.25f * unitsWide), -324}));
    // The offset is in the root's units: it keeps its place on the page on any screen.
    EXPECT_EQ(At(middle), (Vector2{20, -10}));
  }
}

TEST_F(AnchorTest, AContainerWidgetIsTheRectangleAndApplyReplacesAtOnce) {
  UIWidget& box = Add("box", nullptr, {100, 50}, 200, 100);
  box.pivot = UIPivot::Center;
  struct Case {
    UIAnchor::Side side;
    Vector2 relative;
    Vector2 expected;
  };
  // The box covers x 0 to 200 and y 0 to 100, and the relative offset is a share of that size.
  // Bottom starts at (100, 0) and adds (0.25 * 200, 0.5 * 100), giving (150, 50).
  const Case cases[] = {{UIAnchor::Side::Left, {0.5f, 0}, {100, 50}},
                        {UIAnchor::Side::TopRight, {0, 0}, {200, 100}},
                        {UIAnchor::Side::Bottom, {0.25f, 0.5f}, {150, 50}},
                        {UIAnchor::Side::Center, {-0.5f, -0.5f}, {0, 0}}};
  UIAnchor& a = Anchor("pinned", UIAnchor::Side::Center, {});
  a.container = Handle<SceneObject>(&box.Owner());
  for (const Case& c : cases) {
    a.side = c.side;
    a.relativeOffset = c.relative;
    a.Apply();
    EXPECT_EQ(At(a), c.expected);
  }
}

}  // namespace
}  // namespace eng::test
