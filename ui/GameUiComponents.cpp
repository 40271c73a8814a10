/*
 * Connects the UI code to the engine and to the screen managers. RegisterGameUiComponents lists
 * component classes in the engine's registry, while InstallGameUi runs the UI's per-world
 * installers and fills the tables of screen factories. A table entry pairs a screen key with a
 * function that builds the screen's state on demand. InstallGameUi has to run before
 * MainUIManager's first frame, because LateInit asks the menu table for its screens then and skips
 * a key that yields none.
 */
#include "ui/GameUiComponents.h"

#include <memory>

#include "engine/core/ComponentRegistry.h"
#include "level/PlayScreenFactories.h"
#include "level/PlayingUIManager.h"
#include "page/KTUIRoot.h"
#include "ui/AbsDialogState.h"
#include "ui/AbsPanelState.h"
#include "ui/ActiveSelf.h"
#include "ui/AngleChange.h"
#include "ui/BloodBar.h"
#include "ui/ButtonTweenStretchRelative.h"
#include "ui/HitWarnManager.h"
#include "ui/HudWidget.h"
#include "ui/LoadingManager.h"
#include "ui/MainUIManager.h"
#include "ui/MainUITutorialManager.h"
#include "ui/MenuControllerScreens.h"
#include "ui/MenuScreenFactories.h"
#include "ui/MenuScreens.h"
#include "ui/MvDragScrollView.h"
#include "ui/MvUITag.h"
#include "ui/PlaySceneUi.h"
#include "ui/PlayingTutorialManager.h"
#include "ui/ResultPlayScreens.h"
#include "ui/ScaleChange.h"
#include "ui/SpinRotation.h"
#include "ui/StretchResizer.h"
#include "ui/TutorialServices.h"
#include "ui/TweenAlphas.h"
#include "ui/TweenAnchor.h"
#include "ui/TweenCameraPosition.h"
#include "ui/TweenCameraScale.h"
#include "ui/TweenProgress.h"
#include "ui/TweenSprite.h"
#include "ui/TweenStretch.h"
#include "ui/TweenStretchRelative.h"
#include "ui/TweenTextPosition.h"
#include "ui/TweenWorldPosition.h"
#include "ui/TweenWorldRotation.h"
#include "ui/UIAnchorButton.h"
#include "ui/UIAtlasGroup.h"
#include "ui/UIBuyBoosterState.h"
#include "ui/UICenterHelper.h"
#include "ui/UICurrencyState.h"
#include "ui/UICustomizeHudState.h"
#include "ui/UIDangerWarn.h"
#include "ui/UIEffectManager.h"
#include "ui/UIEnergyState.h"
#include "ui/UIHandler.h"
#include "ui/UIManager.h"
#include "ui/UINOCurrencyState.h"
#include "ui/UIPauseState.h"
#include "ui/UIPlayingState.h"
#include "ui/UIRateState.h"
#include "ui/UIStretch.h"
#include "ui/UIStretcher.h"
#include "ui/UIWinLoseState.h"
#include "ui/VantorAdsAdapter.h"
#include "ui/WinTopBar.h"
#include "ui/WinTopBarService.h"
#include "ui/WorldObjectUIManager.h"
#include "ui/ZeddoClick.h"
#include "ui/ZeddoFps.h"
#include "ui/ZeddoToggle.h"
#include "ui/ZeddoToggleGroup.h"
#include "ui/qJUITag.h"

namespace mv::ui {

// Registration places nothing in a scene; it only lets a template or an object copy name the
// class. A new component that a layout places needs its own line here.
void RegisterGameUiComponents(eng::ComponentRegistry& registry) {
  registry.Register<KTUIRoot>();
  // The menu scene's manager and the pieces both scenes place beside their screens.
  registry.Register<qJ::MainUIManager>();
  registry.Register<MainUITutorialManager>();
  registry.Register<WinTopBar>();
  registry.Register<UIEffectManager>();
  // Registered for the menu's layout. Whether an instance exists also steers
  // MainUIManager::BackTarget on the loading screen, so placing one elsewhere changes more than a
  // camera.
  registry.Register<LoadingManager>();
  // The widget helpers that layouts place.
  registry.Register<ZeddoClick>();
  registry.Register<VantorAdsAdapter>();
  registry.Register<UIHandler>();
  registry.Register<ZeddoToggle>();
  registry.Register<ZeddoToggleGroup>();
  registry.Register<MvUITag>();
  registry.Register<qJUITag>();
  registry.Register<MvDragScrollView>();
  registry.Register<UIAtlasGroup>();
  registry.Register<ZeddoFps>();
  registry.Register<ActiveSelf>();
  // The layout components that size and move widgets with the screen.
  registry.Register<UIStretch>();
  registry.Register<UIAnchorButton>();
  registry.Register<SpinRotation>();
  registry.Register<UIStretcher>();
  registry.Register<UICenterHelper>();
  registry.Register<ScaleChange>();
  registry.Register<AngleChange>();
  registry.Register<StretchResizer>();
  // The game's tweens.
  registry.Register<TweenAlphas>();
  registry.Register<TweenAnchor>();
  registry.Register<TweenCameraPosition>();
  registry.Register<TweenCameraScale>();
  registry.Register<TweenProgress>();
  registry.Register<TweenSprite>();
  registry.Register<TweenTextPosition>();
  registry.Register<TweenWorldPosition>();
  registry.Register<TweenWorldRotation>();
  // The HUD's pieces that its page places.
  registry.Register<UIManager>();
  registry.Register<UIDangerWarn>();
  registry.Register<HitWarnManager>();
  registry.Register<WorldObjectUIManager>();
  registry.Register<HudWidget>();
  registry.Register<PlayingTutorialManager>();
  registry.Register<BloodBar>();
  registry.Register<TweenStretch>();
  // ButtonTweenStretchRelative looks for this tween on its own object at creation and ignores
  // presses without it, so a layout that uses the button needs both classes registered.
  registry.Register<TweenStretchRelative>();
  registry.Register<ButtonTweenStretchRelative>();
}

// Stores recipes only; no screen is built here. The caller chooses the table, but the keys are
// PlayingUIManager's, so the table has to be one that is read with those keys.
void InstallPayingScreens(qJ::PlayScreenFactories& factories) {
  factories.Set(qJ::PlayingUIManager::UI_BUY_BOOSTER, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UIBuyBoosterState>(key, hasTopBar);
  });
  factories.Set(qJ::PlayingUIManager::UI_NOCURRENCY, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UINOCurrencyState>(key, hasTopBar);
  });
  factories.Set(qJ::PlayingUIManager::UI_ENERGY, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UIEnergyState>(key, hasTopBar);
  });
  factories.Set(qJ::PlayingUIManager::UI_CURRENCY, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UICurrencyState>(key, hasTopBar);
  });
}

void InstallGameUi(eng::World& world) {
  WinTopBarService::Install(world);
  MenuControllerScreens::Install(world);
  MenuScreens::Install(world);
  ResultPlayScreens::Install(world);
  PlaySceneUi::Install(world);
  TutorialServices::Install(world);
  // Held by reference because the entries below and InstallPayingScreens must all land in this
  // world's own table, not in a copy.
  qJ::PlayScreenFactories& factories = qJ::PlayScreenFactories::Of(world);
  // The function captures nothing: the key and the top-bar flag arrive with the call that builds
  // the screen. Each call makes a new state object, so a manager that rebuilds its screens starts
  // with fresh ones.
  factories.Set(qJ::PlayingUIManager::UI_PLAYING, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UIPlayingState>(key, hasTopBar);
  });
  factories.Set(qJ::PlayingUIManager::UI_PAUSE, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UIPauseState>(key, hasTopBar);
  });
  factories.Set(qJ::PlayingUIManager::UI_WIN_LOSE, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UIWinLoseState>(key, hasTopBar);
  });
  factories.Set(qJ::PlayingUIManager::UI_RATE, [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UIRateState>(key, hasTopBar);
  });
  // The layout editor is a screen of both scenes.
  const auto makeEditor = [](const std::string& key, bool hasTopBar) {
    return std::make_shared<UICustomizeHudState>(key, hasTopBar);
  };
  factories.Set(qJ::PlayingUIManager::UI_CUSTOMIZE_HUD, makeEditor);
  // The menu has a separate table with its own key constant, so the editor must be entered twice.
  // Both entries share the recipe but not the state: each manager gets its own editor object. The
  // menu's row for this key has the top bar off, so LateInit calls the recipe with hasTopBar
  // false.
  qJ::MenuScreenFactories::Of(world).Set(qJ::MainUIManager::UI_CUSTOMIZE_HUD, makeEditor);
  // Adds the four paying screens to the same table as the five set above.
  InstallPayingScreens(factories);
}

}  // namespace mv::ui
