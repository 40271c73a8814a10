#pragma once

namespace qJ {

// The wave bots' manager, a world service on wave levels.
class IFreeAIManager {
 public:
  virtual ~IFreeAIManager() = default;
  // The first call tells every wave bot to get ready to attack; later calls do nothing.
  virtual void ReadyAttack() = 0;
};

}  // namespace qJ
