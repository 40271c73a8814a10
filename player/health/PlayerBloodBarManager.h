#pragma once
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Color.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "framework/singleton/SingletonBehaviour.h"

namespace qJ {

// The HUD's bar of the player's points: a bar (a blood bar component on `bloodbar`), a fill
// coloured green, yellow or red by the share left, and a "cur/tot" label. Scene singleton.
class PlayerBloodBarManager : public SingletonBehaviour<PlayerBloodBarManager> {
 public:
  static constexpr eng::Color kGreen{0.49019608f, 0.9529412f, 0.3529412f, 1.0f};  // (125, 243, 90) of 255
  static constexpr eng::Color kYellow{1.0f, 1.0f, 0.0f, 1.0f};
  static constexpr eng::Color kRed = eng::Color::Red();

  eng::Handle<eng::UIWidget> gpVehicleHP;     // the bar's group widget
  eng::Handle<eng::SceneObject> bloodbar;     // the object carrying the bar (an IBloodBar)
  eng::Handle<eng::UILabel> lbNum;            // "cur/tot"; optional
  eng::Handle<eng::UISprite> foreSprite;      // the fill

  template <class S>
  static void Describe(S& s) {
    s.Field("gpVehicleHP", &PlayerBloodBarManager::gpVehicleHP).Field("bloodbar", &PlayerBloodBarManager::bloodbar);
    s.Field("lbNum", &PlayerBloodBarManager::lbNum).Field("foreSprite", &PlayerBloodBarManager::foreSprite);
  }

  // Shows cur of tot: the bar, its group at full alpha, the fill's colour and the label.
  void SetBar(int cur, int tot);
  // Nothing: the bar stays as it is when the level gives the player no points.
  void Hide() {}
  // The fill colour for cur of tot: red at or below the red share, yellow at or below the
  // yellow share, green above.
  static eng::Color FillColor(int cur, int tot);
  // cur of tot lies at or below the red share (the bar's red, the danger warning).
  static bool IsRed(int cur, int tot);
};

}  // namespace qJ
