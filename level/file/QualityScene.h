#pragma once

namespace qJ {

// The prop map's quality layers; each quality loads its own layer and those below it.
enum class QualityScene : int { Low = 0, Medium = 1, High = 2 };

inline bool IsKnownQualityScene(QualityScene q) {
  return static_cast<int>(q) >= 0 && static_cast<int>(q) <= static_cast<int>(QualityScene::High);
}

}  // namespace qJ
