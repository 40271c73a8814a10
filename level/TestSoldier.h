#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "player/seams/ISoldierAI.h"

namespace qJ {

// The test level's soldier actor: it stands where the level put it and, at its death, counts a
// kill with the mission monitor when it is a must-kill soldier. It offers the soldier seam so
// the soldier's hit points run its bookkeeping.
class TestSoldier : public eng::Component, public ISoldierAI {
 public:
  bool mustKill = true;  // the soldier's role is Kill
  bool isDead = false;
  int hits = 0;          // hit reactions so far

  template <class S>
  static void Describe(S& s) {
    s.Field("mustKill", &TestSoldier::mustKill);
  }

  // --- ICharactorEventAI ---
  bool IsDead() const override { return isDead; }
  // Once: marks the soldier dead and counts the kill of a must-kill soldier.
  void Dead() override;
  void Hitted() override { ++hits; }
  void WalkEnd() override {}
  bool IsMustKill() const override { return mustKill; }
  bool IsFriend() const override { return false; }
  void SetRoleWarn() override {}
  // --- ISoldierAI ---
  bool IsHitting() const override { return false; }
  void SetLineCastTest(eng::SceneObject& bone) override { lineCastTest = eng::Handle<eng::SceneObject>(&bone); }

  eng::Handle<eng::SceneObject> lineCastTest;  // the head bone, set by the body parts
};

}  // namespace qJ
