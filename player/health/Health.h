#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Vector2.h"
#include "player/health/HitParam.h"
#include "player/seams/ComponentRef.h"
#include "player/seams/IBloodBar.h"
#include "player/seams/ICharactorEventAI.h"

namespace qJ {

// The hit points of a shootable thing, and the protocol every kind of thing overrides: a set-up
// on the first frame, the damage call, an injury reaction while it lives, a death sequence that
// runs once per life, the mission question after a death, the removal, a rebirth, and the
// floating bar. `Damage` is the only way harm comes in; hit points are whole numbers, and
// factors are applied before the call (DamageScale).
//
// State per life: `currentHealth` (dead exactly when <= 0); per level: `totalHealth`, set by the
// level before the first frame or taken from the kind's default then.
class Health : public eng::Component {
 public:
  std::vector<eng::Handle<eng::SceneObject>> effects;  // effect objects a kind attached (blasts, smoke)
  int totalHealth = 100;                               // total hit points; a template may store another
  int currentHealth = 0;                               // never above the total after any operation
  bool isHealthSetted = false;                         // the level gave the total (TotalHealth)
  ComponentRef<ICharactorEventAI> ai;                  // the actor whose death bookkeeping Dead runs
  ComponentRef<IBloodBar> bloodBar;                    // the floating bar, made on first need
  eng::Vector2 bloodBarOffset;                         // the bar's place above the thing, world units
  eng::Handle<eng::SceneObject> deadCamWatchPosition;  // marker the bullet camera frames a kill from

 protected:
  bool bloodBarMade = false;  // InitBloodBar ran: the bar is made once, even when its template is missing

 public:
  template <class S>
  static void Describe(S& s) {
    s.Field("totalHealth", &Health::totalHealth);
  }

 protected:
  // --- the protocol, in slot order ---
  // 1. First-frame set-up: current = total. A kind's own set-up replaces this one.
  void OnFirstFrame() override;

 public:
  // 2. Applies damage (negative heals, never above the total); ignored once at 0. Runs
  // BeInjured while the thing lives, Dead when this call took it to 0.
  virtual void Damage(int damage, const HitParam* parm);
  // 3. The injury reaction; nothing here.
  virtual void BeInjured(const HitParam* parm);
  // 4. The death sequence: the actor's bookkeeping (unless it is dead already), DeadExec, and
  // when that death completed the mission, the player's firing stops.
  virtual void Dead(const HitParam* parm);
  // 5. The mission has succeeded (asked once per death: the question has side effects) and
  // this is not the player's object.
  virtual bool IsSucceed();
  // 6. Starts the removal routine: soldiers go deadDisapearTime seconds after their death.
  virtual void DeadExec(const HitParam* parm);
  // 7. Back to full points.
  virtual void Reborn();
  // 8. Makes the floating bar once ("UIPanel/BloodBar"), hidden, kept over the thing.
  virtual void InitBloodBar();
  // 9. Raised after every change of the current points; nothing here.
  virtual void OnCurrentBloodChange();

  // --- points ---
  int TotalHealth() const { return totalHealth; }
  // The level's total: total and current both, then marks the total as given.
  void SetTotalHealth(int value);
  int CurrentHealth() const { return currentHealth; }
  // Held at the total; no lower bound (a value below 0 counts as dead without a death).
  void SetCurrentHealth(int value);
  bool IsDead() const { return currentHealth <= 0; }

  // --- bar and effects ---
  // The bar after InitBloodBar; nothing when its template could not be made.
  IBloodBar* GetBloodBar();
  // Destroys every effect object and forgets them.
  void ClearEffects();
  // Waits `delay` real seconds, then DeadExec.
  eng::Routine DeadEnd(float delay, std::optional<HitParam> parm);

 protected:
  // The bar shows current of total (when there is a bar).
  void ShowBarPoints();
  // A kind's default total, applied as total and current when the level gave none.
  void ApplyDefaultTotal(int total);
  // The child at the path, deactivated and kept as the bullet camera's marker.
  void TakeDeadCamWatchPosition(const char* path);
  // Makes the bar object from the template once, hides it and keeps it over `anchor`.
  eng::SceneObject* MakeBloodBar(const char* templatePath, eng::SceneObject& anchor);
  // Queues the clip at the object's position (2-D without one).
  void PlaySound(std::string_view clip, const eng::SceneObject* at = nullptr) const;
  // The player's object or scene camera (the play scene's references); nothing outside play.
  static eng::SceneObject* PlayerObject();
  static eng::SceneObject* SceneCamera();

 private:
  eng::Routine DeadExecC();
};

}  // namespace qJ
