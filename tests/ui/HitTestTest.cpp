#include <functional>

#include "engine/render/Camera.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/ui/UiFixture.h"

namespace eng::test {
namespace {

// Two buttons, "a" (made first) and "b", overlap at the screen's centre; each case arranges
// them and says which one a touch there reaches.
struct Overlap {
  const char* name;
  std::function<void(SceneObject& a, SceneObject& b)> arrange;
  const char* winner;  // "a", "b", "blocker" or "" for nothing
};

class HitTest : public UiTest {
 protected:
  SceneObject& Panel(const std::string& name, SceneObject& parent, int depth) {
    SceneObject& o = world.CreateObject(name, &parent);
    o.AddComponent<UIPanel>().depth = depth;
    return o;
  }
};

TEST_F(HitTest, TheTopmostHitAreaTakesTheTouchAndBlocksWhatIsBelow) {
  // b in a panel of its own, made after a's.
  auto ownPanel = [this](SceneObject& b) -> UIPanel& {
    SceneObject& p = world.CreateObject("pb", b.Parent());
    b.SetParent(&p, false);
    return p.AddComponent<UIPanel>();
  };
  auto blocker = [this](SceneObject& a, bool active) {
    SceneObject& o = world.CreateObject("blocker", a.Parent());
    o.AddComponent<UIPanel>().depth = 5;
    o.AddComponent<UIBoxCollider>().size = {4000, 4000, 0};
    o.SetActive(active);
  };
  const Overlap cases[] = {
      {"higher widget depth is on top", [](SceneObject& a, SceneObject&) { a.GetComponent<UIWidget>()->depth = 1; }, "a"},
      {"equal depth: later in the tree is on top", [](SceneObject&, SceneObject&) {}, "b"},
      {"panel depth beats widget depth",
       [&](SceneObject& a, SceneObject& b) {
         a.GetComponent<UIWidget>()->depth = 50;
         ownPanel(b).depth = 1;
       },
       "b"},
      {"a later panel of equal depth is on top",
       [&](SceneObject& a, SceneObject& b) {
         a.GetComponent<UIWidget>()->depth = 50;
         ownPanel(b);
       },
       "b"},
      {"a bare full-screen blocker swallows the touch", [&](SceneObject& a, SceneObject&) { blocker(a, true); }, "blocker"},
      {"an inactive blocker lets it through", [&](SceneObject& a, SceneObject&) { blocker(a, false); }, "b"},
      {"a disabled hit area is skipped", [](SceneObject&, SceneObject& b) { b.GetComponent<UIBoxCollider>()->SetEnabled(false); }, "a"},
      {"a faded-out widget takes no hits", [](SceneObject&, SceneObject& b) { b.GetComponent<UIWidget>()->SetAlpha(0); }, "a"},
      {"the part of a widget clipped away takes no hits",
       [&](SceneObject&, SceneObject& b) {
         UIPanel& p = ownPanel(b);
         p.clipping = UIPanel::Clipping::SoftClip;
         p.SetBaseClipRegion({200, 0}, {100, 100});
       },
       "a"},
      {"a camera with touch off takes nothing", [this](SceneObject&, SceneObject&) { camera->useTouch = false; }, ""},
  };
  for (const Overlap& c : cases) {
    SCOPED_TRACE(c.name);
    SceneObject& group = world.CreateObject("case", root);
    SceneObject& panel = Panel("p", group, 0);
    EventLog& a = AddButton("a", &panel, {0, 0});
    EventLog& b = AddButton("b", &panel, {0, 0});
    c.arrange(a.Owner(), b.Owner());

    SceneObject* hit = pointer.TapAt(Screen({10, 10}));
    EXPECT_EQ(hit ? hit->Name() : "", c.winner);
    const std::vector<std::string> tap{"press", "release", "click"};
    EXPECT_EQ(a.events, std::string(c.winner) == "a" ? tap : std::vector<std::string>{});
    EXPECT_EQ(b.events, std::string(c.winner) == "b" ? tap : std::vector<std::string>{});

    camera->useTouch = true;
    world.Destroy(&group);
    Step();
  }
}

TEST_F(HitTest, HitOrderIsDrawOrderReadBackwards) {
  SceneObject& low = Panel("low", *root, 0);
  SceneObject& high = Panel("high", *root, 2);
  // Made in an order unlike their stacking.
  for (auto [name, parent, depth] : {std::tuple{"h0", &high, 0}, std::tuple{"l9", &low, 9}, std::tuple{"h3", &high, 3},
                                     std::tuple{"l1", &low, 1}}) {
    UIWidget& w = Add<UISprite>(name, parent, {0, 0}, 100, 100, depth);
    UIBoxCollider::AddFitted(w.Owner());
  }
  std::vector<std::string> drawn;
  for (const UIDrawItem& item : UIDrawList::Build(*camera)) drawn.push_back(item.source->Name());
  EXPECT_EQ(drawn, (std::vector<std::string>{"l1", "l9", "h0", "h3"}));

  std::vector<std::string> hits;
  while (auto hit = ui.Raycast(Screen({0, 0}))) {
    hits.push_back(hit->object->Name());
    hit->object->GetComponent<UIBoxCollider>()->SetEnabled(false);
  }
  EXPECT_EQ(hits, (std::vector<std::string>{"h3", "h0", "l9", "l1"}));
}

TEST_F(HitTest, ACameraOfHigherDepthGetsTheTouchFirst) {
  // A second root (the loading page's) with its camera at depth 10 covers the scene's UI.
  SceneObject& pageRoot = world.CreateObject("Page Root");
  pageRoot.AddComponent<UIRoot>();
  UICamera& pageCamera = world.CreateObject("Camera", &pageRoot).AddComponent<UICamera>();
  pageCamera.GetCamera()->depth = 10;
  AddButton("scene", nullptr, {0, 0});
  AddButton("page", &pageRoot, {0, 0});
  EXPECT_EQ(pointer.TapAt(Screen({0, 0}))->Name(), "page");
  pageCamera.SetInputEnabled(false);  // the game's touch switch
  EXPECT_EQ(pointer.TapAt(Screen({0, 0}))->Name(), "scene");
}

TEST_F(HitTest, DragsAndTheReleaseGoToThePressedObjectPerFinger) {
  EventLog& left = AddButton("left", nullptr, {-300, 0}, 200, 200);
  EventLog& right = AddButton("right", nullptr, {300, 0}, 200, 200);

  pointer.PressAt(Screen({-300, 0}), 3);
  pointer.PressAt(Screen({300, 0}), 7);
  pointer.MoveBy({10, 0}, 3);     // within the 40-pixel touch threshold: no drag yet
  pointer.MoveBy({50, 5}, 3);     // now a drag, carrying all the travel so far
  pointer.MoveBy({700, 0}, 3);    // over "right": still the left button's drag
  pointer.MoveBy({0, -20}, 7);
  pointer.Release(3);
  pointer.Release(7);

  EXPECT_EQ(left.events, (std::vector<std::string>{"press", "dragstart", "drag 60,5", "drag 700,0", "dragend", "release"}));
  EXPECT_EQ(left.touchIds, std::vector<int>(6, 3));
  // Finger 7 moved 20 pixels: under the threshold, so its release is a click.
  EXPECT_EQ(right.events, (std::vector<std::string>{"press", "release", "click"}));
  EXPECT_EQ(right.touchIds, std::vector<int>(3, 7));

  // The mouse is one fixed id, with a 4-pixel threshold, and hovers.
  left.events.clear();
  left.touchIds.clear();
  input.InjectMouseMove(Screen({-300, 0}));
  Step();
  input.InjectMouseDown(Input::kLeftButton);
  input.InjectMouseUp(Input::kLeftButton);
  Step(2);
  input.InjectMouseMove(Screen({0, 300}));
  Step();
  EXPECT_EQ(left.events, (std::vector<std::string>{"hover", "press", "release", "click", "unhover"}));
  EXPECT_EQ(left.touchIds, std::vector<int>(5, UISystem::kMouseId));
}

// Touches are hit-tested in the input phase, before the roots' own frame hooks: by then every
// active root must be scaled for this frame's screen, one made before the UI system too, while
// an inactive root keeps its scale until it is active again.
TEST(UiRoots, TheInputPhaseSeesEveryActiveRootScaledForThisFramesScreen) {
  World world;
  world.Screen() = {1280, 720, 160};
  const auto flexibleRoot = [&](const char* name) -> SceneObject& {
    SceneObject& object = world.CreateObject(name);
    object.AddComponent<UIRoot>().scalingStyle = UIRoot::Scaling::Flexible;
    return object;
  };
  SceneObject& early = flexibleRoot("made before the UI system");
  UISystem::Install(world);
  SceneObject& late = flexibleRoot("made after it");
  SceneObject& hidden = flexibleRoot("inactive");
  hidden.SetActive(false);
  std::vector<float> seen;  // each root's scale when the UI system has run this frame
  world.AddSystem(FramePhase::Input, [&] {
    seen = {early.LocalScale().x, late.LocalScale().x, hidden.LocalScale().x};
  });
  world.Screen() = {800, 480, 160};
  world.RunFrame({});
  EXPECT_EQ(seen, (std::vector<float>{2.0f / 480, 2.0f / 480, 2.0f / 720}));
}

}  // namespace
}  // namespace eng::test
