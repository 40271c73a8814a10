/*
 * Checks the helpers that work on scene objects: wiring buttons with sounds, finding objects by
 * path or name, setting layers and tags over a subtree, attaching children, and making or
 * destroying objects on a timer. The fixture builds the chain Root, Player, Gun. Its sound service
 * and the click callbacks write to one journal, so the order of sound and callback can be
 * compared.
 */
#include "engine/ui/UIButton.h"
#include "framework/helpers/ISoundPlayer.h"
#include "framework/helpers/SceneObjectExtensions.h"
#include "framework/helpers/SceneObjectHelper.h"
#include "tests/framework/FrameworkTest.h"

namespace qJ::test {
namespace {

using Helper = SceneObjectHelper;
using Ext = SceneObjectExtensions;

// Stands in for the sound service: what was played, and what else had happened by then.
class RecordingSound : public ISoundPlayer {
 public:
  // Not owned; the fixture points it at its own journal before any button can play a clip.
  std::vector<std::string>* journal = nullptr;
  void PlayOneShot(std::string_view clip) override { journal->push_back("sound " + std::string(clip)); }
};

class SceneObjects : public FrameworkTest {
 protected:
  // The members below are ready when this body runs, although they are declared after it, so the
  // service can be installed and the chain linked here.
  SceneObjects() {
    sound->journal = &journal;
    world.SetService<ISoundPlayer>(sound);
    player.SetParent(&root);
    gun.SetParent(&player);
  }
  std::vector<std::string> journal;
  std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
  eng::SceneObject& root = world.CreateObject("Root");
  eng::SceneObject& player = world.CreateObject("Player");
  eng::SceneObject& gun = world.CreateObject("Gun");
};

TEST_F(SceneObjects, ButtonsSoundTheirKindBeforeCallingBack) {
  using Kind = Helper::BtnType;
  const std::pair<Kind, const char*> cases[] = {
      {Kind::Normal, "fx_btn_normal"}, {Kind::Back, "fx_btn_back"},     {Kind::SwitchPage, "fx_switch_page"},
      {Kind::SwitchItem, "fx_switch_item"}, {Kind::Play, "fx_btn_play"}, {Kind::Locked, "fx_locked"},
      {Kind::None, nullptr},
  };
  for (const auto& [kind, clip] : cases) {
    journal.clear();
    ASSERT_NE(Helper::AddButtonScript(gun, [&] { journal.push_back("clicked"); }, kind), nullptr);
    Click(gun);
    std::vector<std::string> expected{"clicked"};
    // Normal must give "sound fx_btn_normal" and then "clicked"; None has no clip, so "clicked"
    // stands alone.
    if (clip) expected.insert(expected.begin(), std::string("sound ") + clip);
    EXPECT_EQ(journal, expected) << static_cast<int>(kind);
  }
  // Set up seven times, still one handler.
  EXPECT_EQ(gun.GetComponent<eng::UIButton>()->onClick.Size(), 1u);
  EXPECT_EQ(Helper::GetSoundURI(static_cast<Kind>(9)), "fx_btn_normal");
}

TEST_F(SceneObjects, ButtonsInChildren) {
  journal.clear();
  ASSERT_NE(Helper::AddButtonScriptInChild(root, "Player/Gun", [&] { journal.push_back("fire"); }), nullptr);
  Click(gun);
  // No kind was passed, and the normal clip is heard: that is the default.
  EXPECT_EQ(journal, (std::vector<std::string>{"sound fx_btn_normal", "fire"}));
  EXPECT_EQ(Helper::AddButtonScriptInChild(root, "Player/Knife", [] {}), nullptr);
  EXPECT_TRUE(LoggedError("Knife"));
}

TEST_F(SceneObjects, PathsFromTheRootAndBack) {
  EXPECT_EQ(Ext::GetFullPath(root), "Root");
  EXPECT_EQ(Ext::GetFullPath(gun), "Root/Player/Gun");
  EXPECT_EQ(Ext::FindByPath("Root/Player/Gun"), &gun);
  EXPECT_EQ(Ext::FindByPath("Root"), &root);
  // A path is followed link by link. Gun is a child of Player, not of Root, so leaving out a part
  // finds nothing.
  EXPECT_EQ(Ext::FindByPath("Root/Gun"), nullptr);
  EXPECT_EQ(Ext::FindByPath("Nobody/Player"), nullptr);
  player.SetActive(false);
  EXPECT_EQ(Ext::FindByPath("Root/Player/Gun"), &gun);  // below the first part, inactive ones count
}

TEST_F(SceneObjects, LookupsListWhatTheyFindAndNothingForAMiss) {
  // Collects what the lookups find. A hit is added once, so Root, Ghost and Root again leave two
  // entries; a miss adds nothing, which is why Ghost can be found once it exists.
  std::vector<eng::Handle<eng::SceneObject>> list;
  EXPECT_EQ(Ext::GetSceneObject("Ghost", list), nullptr);
  EXPECT_EQ(Ext::GetSceneObject("Ghost", list), nullptr);
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(Ext::GetSceneObject("Root", list), &root);
  EXPECT_EQ(list.size(), 1u);
  eng::SceneObject& ghost = world.CreateObject("Ghost");
  EXPECT_EQ(Ext::GetSceneObject("Ghost", list), &ghost);  // a later lookup searches again
  EXPECT_EQ(Ext::GetSceneObject("Root", list), &root);
  EXPECT_EQ(list.size(), 2u);
}

TEST_F(SceneObjects, LayersAndTagsReachOnlyTheActiveSubtree) {
  eng::SceneObject& hidden = world.CreateObject("Hidden", &player);
  hidden.SetActive(false);
  Helper::SetLayer(root, 9, false);
  EXPECT_EQ(root.Layer(), 9);
  // Without the last flag only the object itself changes, so Player keeps layer 0.
  EXPECT_EQ(player.Layer(), 0);
  Helper::SetLayer(root, 9, true);
  Helper::SetTag(root, "Enemy", true);
  EXPECT_EQ(gun.Layer(), 9);
  EXPECT_EQ(gun.Tag(), "Enemy");
  // Inactive when the layer was set, so it was passed over and keeps its old layer.
  EXPECT_EQ(hidden.Layer(), 0);
  // The list leaves out the root itself and the inactive child, and names a parent before its
  // children.
  EXPECT_EQ(Helper::getAllChildren(root), (std::vector<eng::SceneObject*>{&player, &gun}));
  EXPECT_EQ(Helper::FindFromAllChildren(root, "Gun"), &gun);
  // The search covers only what lies below, so an object never finds itself.
  EXPECT_EQ(Helper::FindFromAllChildren(root, "Root"), nullptr);
  EXPECT_TRUE(Helper::getAllChildren(gun).empty());
}

TEST_F(SceneObjects, AddChildResetsTheLocalTransform) {
  eng::SceneObject& sight = world.CreateObject("Sight");
  // Scale, position and turn all start away from their defaults, so that each reset shows.
  sight.SetLocalScale({2, 2, 2});
  sight.SetPosition({5, 0, 1});
  sight.SetEulerAngles({0, 90, 0});
  root.SetPosition({1, 1, 1});
  Helper::AddChild(root, sight);
  EXPECT_EQ(sight.Parent(), &root);
  EXPECT_EQ(sight.LocalScale(), eng::Vector3::One());
  // With a local position of zero the child sits exactly on its parent, at 1, 1, 1.
  EXPECT_EQ(sight.Position(), (eng::Vector3{1, 1, 1}));
  EXPECT_EQ(sight.LocalEulerAngles(), eng::Vector3::Zero());
}

TEST_F(SceneObjects, TimedCopiesAndDelayedDestruction) {
  eng::SceneObject* copy = Helper::Initiate("Prefabs/Shell", 0.25f);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(Helper::Initiate("Prefabs/Nothing"), nullptr);
  eng::SceneObject& smoke = world.CreateObject("Smoke");
  Ext::DestroyDelay(smoke, 0.5f);
  world.GetTime().SetTimeScale(0.0f);  // the delay runs on real time
  // Ten steps are 1.25 s of real time, past both delays, but only Smoke counts real time.
  Step(10, 0.125f);
  EXPECT_EQ(world.Find("Smoke"), nullptr);
  EXPECT_EQ(world.Find("Shell"), copy);  // game time stood still
  world.GetTime().SetTimeScale(1.0f);
  // Three steps add 0.375 s of game time, enough for the copy's 0.25 s.
  Step(3, 0.125f);
  EXPECT_EQ(world.Find("Shell"), nullptr);
  EXPECT_EQ(Helper::CreateTempEmptyObject("Decal").Parent()->Name(), "_TempContainer");
}

}  // namespace
}  // namespace qJ::test
