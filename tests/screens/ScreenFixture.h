#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataComponents.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "framework/FrameworkComponents.h"
#include "framework/helpers/ISoundPlayer.h"
#include "framework/ui/IPlayingTutorial.h"
#include "framework/ui/IScreenTutorials.h"
#include "framework/ui/ITopBar.h"
#include "level/LevelComponents.h"
#include "level/LevelLoaderAccess.h"
#include "player/PlayerComponents.h"
#include "tests/support/MemorySettingStore.h"
#include "tests/ui/UiFixture.h"
#include "ui/GameUiComponents.h"

namespace mv::ui::test {

// What the screens did to the world around them, in order: "topbar show", "topbar close",
// clip names of button sounds.
struct Journal {
  std::vector<std::string> lines;
  void Note(std::string line) { lines.push_back(std::move(line)); }
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

struct RecordingTopBar : qJ::ITopBar {
  Journal* journal = nullptr;
  void Show() override { journal->Note("topbar show"); }
  void Close() override { journal->Note("topbar close"); }
  void SetCanPress(bool) override {}
  void PrepareChangeLabels() override {}
};

struct RecordingSound : qJ::ISoundPlayer {
  Journal* journal = nullptr;
  void PlayOneShot(std::string_view clip) override { journal->Note(std::string(clip)); }
};

// The tutorials' answers, chosen by the test, and how often each was asked.
struct ScriptedTutorials : qJ::IScreenTutorials, qJ::IPlayingTutorial {
  bool menuAnswer = false;
  bool playingAnswer = false;
  int menuAsked = 0;
  int playingAsked = 0;
  int playingHidden = 0;
  bool menuTutoring = false;  // the menu tutorial shows a step
  bool TriggerMainUITutor() override { return ++menuAsked, menuAnswer; }
  bool TriggerTutor() override { return ++playingAsked, playingAnswer; }
  void Hide() override { ++playingHidden; }
  bool IsMenuTutoring() const override { return menuTutoring; }
  void HideMenuTutor() override {}
  void Signal(std::string_view) override {}
  bool IsTutoring() const override { return false; }
};

// A 1280 × 720 UI world with the game's components, the widget kit's buttons, and a top bar,
// tutorials and sound that write down what the screens ask of them.
class ScreenTest : public eng::test::UiTest {
 protected:
  ScreenTest() {
    eng::RegisterRenderComponents(world.Registry());
    eng::RegisterParticleComponents(world.Registry());  // the result screen's win particles
    qJ::RegisterFrameworkComponents(world.Registry());
    Database::RegisterDataComponents(world.Registry());
    RegisterGameUiComponents(world.Registry());
    qJ::RegisterLevelComponents(world.Registry());
    // The HUD's buttons carry the player's input parts.
    qJ::RegisterPlayerComponents(world.Registry());
    InstallGameUi(world);
    world.SetService<Database::ISettingStore>(std::make_shared<Database::MemorySettingStore>());
    // The level's way to the row being played, as the game installs it (no level is built).
    world.SetService<qJ::ILevelLoader>(std::make_shared<qJ::LevelLoaderAccess>());
    topBar->journal = &journal;
    sound->journal = &journal;
    world.SetService<qJ::ISoundPlayer>(sound);
    world.SetService<qJ::IScreenTutorials>(tutorials);
    world.SetService<qJ::IPlayingTutorial>(tutorials);
  }
  void InstallTopBar() { world.SetService<qJ::ITopBar>(topBar); }

  // A screen's panel under the UI root: a panel with a background sprite.
  eng::SceneObject& AddPanel(const std::string& key) {
    eng::SceneObject& panel = world.CreateObject(key, root);
    panel.AddComponent<eng::UIPanel>();
    Add<eng::UISprite>("bg", &panel, {0, 0}, 400, 300);
    return panel;
  }
  // Steps frames of 1/8 s of both game and real time (exact in binary).
  void Frames(int count = 1) { Step(count, 0.125f, 0.125f); }

  Journal journal;
  std::shared_ptr<RecordingTopBar> topBar = std::make_shared<RecordingTopBar>();
  std::shared_ptr<RecordingSound> sound = std::make_shared<RecordingSound>();
  std::shared_ptr<ScriptedTutorials> tutorials = std::make_shared<ScriptedTutorials>();
};

}  // namespace mv::ui::test
