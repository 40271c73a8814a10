#pragma once
#include <memory>
#include <string>

#include "data/DataComponents.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/desktop/DesktopSession.h"
#include "engine/particles/ParticleRegistration.h"
#include "engine/render/RenderSystem.h"
#include "framework/FrameworkComponents.h"
#include "level/LevelComponents.h"
#include "level/LevelLoaderAccess.h"
#include "player/PlayerComponents.h"
#include "tests/support/EngineTest.h"
#include "tests/support/MemorySettingStore.h"
#include "tests/support/ReferenceImage.h"
#include "ui/GameUiComponents.h"
#include "ui/LoadingManager.h"

namespace mv::ui::test {

// The game's screens drawn offscreen through the desktop session, for comparing with reference
// pictures within the tolerance tests/support/ReferenceImage.h explains. With
// RENDER_UPDATE_REFERENCE set, the pictures are written instead (look at them before keeping).
class OffscreenScreensTest : public eng::test::EngineTest {
 protected:
  static constexpr eng::FrameStep kStep{1.0f / 60.0f, 1.0f / 60.0f};

  // An offscreen window of the size with the game's UI components and screens; skips the test
  // when no GL 3.3 context can be made.
  void Open(int width, int height) {
    eng::RenderHost::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    session = std::make_unique<eng::DesktopSession>(world, options);
    if (!session->Draws())
      GTEST_SKIP() << "offscreen driver cannot create a GL 3.3 context: " << session->Error();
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
  }
  void Instantiate(const std::string& path) {
    auto object = world.GetResources().Load<eng::TemplateAsset>(path);
    ASSERT_TRUE(object) << path;
    world.Instantiate(object->Root());
  }
  // The menu scene's sky (switched on by the weapon screens) with its loading manager, and the
  // weapon preview's camera and container, as the menu scene carries them.
  void InstantiateWeaponPreview() {
    Instantiate("Prefabs/SkyCamera");
    LoadingManager& loading = world.CreateObject("LoadingManager").AddComponent<LoadingManager>();
    for (eng::SceneObject* root : world.Roots())
      if (root->Name() == "SkyCamera") loading.skyCamera = root;
    Instantiate("Prefabs/GunCamera");
    Instantiate("Prefabs/WeaponContainer");
  }
  void TearDown() override { session.reset(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(session->RunFrame(kStep));
  }
  // Draws a frame and compares it with `referenceDir`/`name`.png; a mismatch writes what was
  // drawn as `outputDir`/`name`_actual.png.
  void ExpectMatches(const std::string& referenceDir, const std::string& outputDir,
                     const std::string& name) {
    eng::Image actual;
    ASSERT_TRUE(session->RunFrame(kStep, &actual));
    const std::string reference = referenceDir + "/" + name + ".png";
    if (eng::test::ReferenceImage::Updating()) {
      std::string error;
      ASSERT_TRUE(actual.WritePng(reference, error)) << error;
      GTEST_SKIP() << "wrote " << reference;
    }
    EXPECT_TRUE(eng::test::ReferenceImage::Matches(actual, reference,
                                                   outputDir + "/" + name + "_actual.png"));
    EXPECT_TRUE(errors.empty()) << errors.front();
  }

  std::unique_ptr<eng::DesktopSession> session;
};

}  // namespace mv::ui::test
