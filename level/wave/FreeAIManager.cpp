/*
 * Keeps the wave's bots as handles and passes them two signals: one ready call for the whole list,
 * latched by a flag, and an attack call for the first living bot. Until Clear resets the latch,
 * later ready calls do nothing.
 */
#include "level/wave/FreeAIManager.h"

#include "level/WorldSeat.h"
#include "level/wave/FreeAI.h"

namespace qJ {

void FreeAIManager::OnCreate() {
  SingletonScript::OnCreate();
  if (IsInstance()) WorldSeat::Take<IFreeAIManager>(GetWorld(), this);
}

void FreeAIManager::OnRemove() {
  WorldSeat::Leave<IFreeAIManager>(GetWorld(), this);
  SingletonScript::OnRemove();
}

void FreeAIManager::AddAI(FreeAI& bot) { list.emplace_back(&bot); }

void FreeAIManager::ReadyAttack() {
  if (readyAttack) return;
  // Set before the loop, so a bot that calls back in here returns at once.
  readyAttack = true;
  // A copy: a bot's reaction may reach back into the manager.
  const std::vector<eng::Handle<FreeAI>> bots = list;
  for (const auto& bot : bots)
    if (bot) bot->ReadyAttack();
}

void FreeAIManager::PickOneAttack() {
  for (const auto& bot : list)
    if (bot && !bot->IsDead()) {
      bot->Attack();
      return;
    }
}

void FreeAIManager::Clear() {
  list.clear();
  readyAttack = false;
}

}  // namespace qJ
