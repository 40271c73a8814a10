#pragma once

namespace qJ {

// The level's score. The level's score keeper installs it as a world service; without one,
// scores are dropped.
class IScoreManager {
 public:
  virtual ~IScoreManager() = default;
  // Adds to the level score and refreshes its label.
  virtual void AddScore(int score) = 0;
};

}  // namespace qJ
