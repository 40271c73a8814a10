#pragma once

namespace eng {
class PreferenceStore;
}
namespace Database::PMConfig {
class PMConfigReader;
}

namespace Database {

class ModelClock;
class ModelHost;

// What every part of the saved model works with; the model owns one and hands it to its parts.
struct ModelContext {
  eng::PreferenceStore& prefs;             // the single source of the saved values
  const PMConfig::PMConfigReader& tables;  // the design tables
  const ModelClock& clock;
  ModelHost& host;
};

}  // namespace Database
