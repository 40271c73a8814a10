// Weapon templates carry the weapon's numbers and named points: any field values (a zero or
// negative fire interval, clip or reload time, odd magazine poses) and any object tree (points
// missing, a weapon inside a weapon) must mount, fire, reload and switch, or be rejected with a
// logged error, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "framework/debug/GlobalReference.h"
#include "framework/scene/PlayLoadingHelper.h"
#include "fuzz/FuzzFolder.h"
#include "fuzz/FuzzWorld.h"
#include "player/PlayerComponents.h"
#include "player/weapon/FireButtonHandler.h"
#include "player/weapon/FireButtonListener.h"
#include "player/weapon/PlayerDecor.h"
#include "tests/support/WeaponModelTestDouble.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The game's content once, with the input standing in for the first rifle.
  static const std::filesystem::path dir = [] {
    auto folder = fuzz::MakeFolder("weapon-template");
    std::filesystem::copy(GAME_CONTENT_DIR, folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    return folder;
  }();
  static eng::Input* input = nullptr;
  // The other weapons and the hands stay loaded; only the input's template is read again.
  static std::vector<std::shared_ptr<eng::TemplateAsset>> kept;
  static fuzz::FuzzWorld fuzzWorld([](eng::World& world) {
    qJ::InstallPlayerWorld(world);
    input = &eng::Input::Install(world);
    world.GetResources().SetContentRoot(dir);
    world.SetService<qJ::IWeaponModel>(std::make_shared<qJ::test::WeaponModelTestDouble>());
    mv::PlayLoadingHelper::Instance().isLoadingFinished = true;
    kept.push_back(world.GetResources().Load<eng::TemplateAsset>("Prefabs/Hands"));
    for (const char* other : {"Weapon_1", "Weapon_2", "Weapon_4", "Weapon_5", "Weapon_6",
                              "Weapon_7", "Weapon_8", "Grenade"})
      kept.push_back(
          world.GetResources().Load<eng::TemplateAsset>(std::string("Prefabs/Weapon/") + other));
  });
  eng::World& world = fuzzWorld.Reset();
  input->ReleaseAll();
  fuzz::WriteInput(dir / "Prefabs" / "Weapon" / "Weapon_3.tpl.json", data, size);

  eng::SceneObject& camera = world.CreateObject("SceneCamera");
  world.CreateObject("PlayRoot").AddComponent<qJ::GlobalReference>().camScene = eng::Handle<eng::SceneObject>(&camera);
  auto hands = world.GetResources().Load<eng::TemplateAsset>("Prefabs/Hands");
  if (!hands) return 0;
  world.Instantiate(hands->Root());
  eng::SceneObject& button = world.CreateObject("btn_fire");
  button.AddComponent<qJ::FireButtonHandler>();
  button.AddComponent<qJ::FireButtonListener>();
  world.RunFrame({0.02f, 0.02f});
  qJ::PlayerDecor* decor = qJ::PlayerDecor::Instance();
  if (!decor || decor->weaponList.empty()) return 0;
  decor->InitGunPoint();

  // The input's row: held fire, a reload, away to the next weapon and back.
  int row = 0;
  while (row < static_cast<int>(decor->weaponList.size()) && decor->weaponList[row].StringID != "Weapon_3") ++row;
  decor->SetGun(row);
  input->InjectKeyDown(eng::KeyCode::F);
  for (int frame = 0; frame < 8; ++frame) world.RunFrame({0.05f, 0.05f});
  input->InjectKeyUp(eng::KeyCode::F);
  input->InjectKeyDown(eng::KeyCode::R);
  world.RunFrame({0.05f, 0.05f});
  input->InjectKeyUp(eng::KeyCode::R);
  for (int frame = 0; frame < 4; ++frame) world.RunFrame({0.5f, 0.5f});
  decor->SetGun((row + 1) % static_cast<int>(decor->weaponList.size()));
  decor->SetGun(row);
  decor->SwitchGun();
  decor->SwitchGrenade();
  for (int frame = 0; frame < 8; ++frame) world.RunFrame({0.25f, 0.25f});
  return 0;
}
