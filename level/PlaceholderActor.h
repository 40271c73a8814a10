#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "level/file/JsonLevelEntity.h"
#include "player/seams/ISoldierAI.h"

namespace qJ {

// The builder's stand-in for a scripted actor on an entity whose template carries none yet: it
// keeps the entity's record and the last signal, and does an actor's death bookkeeping (a kill
// for the role Kill, the entity's score) once. It runs no script: the entity stands where the
// level put it.
class PlaceholderActor : public eng::Component, public ISoldierAI {
 public:
  std::shared_ptr<JsonLevelEntity> entityJson;  // the builder's record of this entity
  std::string lastSignal;
  bool isDead = false;
  int hits = 0;  // hit reactions so far

  template <class S>
  static void Describe(S&) {}

  // --- ICharactorEventAI ---
  bool IsDead() const override { return isDead; }
  void Dead() override;
  void Hitted() override { ++hits; }
  void WalkEnd() override {}
  bool IsMustKill() const override {
    return entityJson && entityJson->targetMission == TargetMission::Kill;
  }
  bool IsFriend() const override { return entityJson && entityJson->type == EntityType::Friend; }
  void SetRoleWarn() override {}
  void SetLevelEntity(std::shared_ptr<JsonLevelEntity> entity, const GxEvent& firstEvent) override;
  void Signal(std::string_view signal) override { lastSignal = signal; }
  // --- ISoldierAI ---
  bool IsHitting() const override { return false; }
  void SetLineCastTest(eng::SceneObject& bone) override {
    lineCastTest = eng::Handle<eng::SceneObject>(&bone);
  }

  eng::Handle<eng::SceneObject> lineCastTest;  // the head bone, set by the body parts
};

}  // namespace qJ
