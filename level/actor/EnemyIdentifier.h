#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace qJ {

class SoldierAI;

// On an enemy soldier: holding the crosshair on him for the configured time
// (GlobalConfig::enemyIdentifyTime) shows his role marker (must kill, or no target) while a
// scanning sound plays. One soldier is scanned at a time; moving the crosshair off him ends the
// scan and loses the time gathered, and an identified soldier is not scanned again; a soldier
// who dies or goes while scanned ends his scan too. It works only
// while the level builder's switch asks for it (no level does); otherwise it only silences the
// scanning sound once its soldier is dead and the mission won.
class EnemyIdentifier : public eng::Component {
 public:
  // The screen box around its centre, in fractions of the screen, that counts as aimed at.
  static constexpr float kBoxLeft = 0.465f, kBoxRight = 0.535f;
  static constexpr float kBoxBottom = 0.44f, kBoxTop = 0.56f;
  static constexpr float kAimHeight = 1.0f;  // world units above the soldier's feet

  float affirmTime = 0.0f;  // game seconds the crosshair has rested in the current scan
  eng::Handle<SoldierAI> ai;
  bool isIdentified = false;
  static inline int scanningId = -1;  // the identifier scanning now; -1 for none

  template <class S>
  static void Describe(S&) {}

  // The soldier's aim point lies in the central box of the main camera's picture.
  bool IsScan() const;
  // Ends the scan: the scan label stops and the time gathered is lost.
  void Reset();
  int Id() const { return id_; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;
  // A soldier that goes while scanned gives the scan up, so the others can still be scanned.
  void OnRemove() override;

 private:
  bool IsSoldierDead() const;
  void SetScanSound(bool on) const;

  static inline int nextId_ = 0;
  int id_ = nextId_++;
};

}  // namespace qJ
