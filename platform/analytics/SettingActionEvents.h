#pragma once
#include <string_view>

#include "data/sound/ISettingAnalytics.h"

namespace qJ {

// The settings handlers' analytics event, sent through the game's analytics facade.
class SettingActionEvents final : public Database::ISettingAnalytics {
 public:
  void Setting_Action(std::string_view control) override;
};

}  // namespace qJ
