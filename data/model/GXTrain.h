#pragma once

namespace Database {

struct ModelContext;

// Free-training score statistics and the enemy difficulty factor derived from them.
class GXTrain {
 public:
  static constexpr const char* KEY_TRAIN_COUNT = "KEY_TRAIN_COUNT";
  static constexpr const char* KEY_AVG_SCORE = "KEY_AVG_SCORE";
  static constexpr const char* KEY_HIGH_SCORE = "KEY_HIGH_SCORE";

  explicit GXTrain(const ModelContext& context) : context_(context) {}

  // --- statistics ---
  int TrainCount() const;
  void SetTrainCount(int value);
  float AvgScore() const;
  void SetAvgScore(float value);
  int BestScore() const;
  void SetBestScore(int value);
  // Folds one training's score into the average (in 32-bit float) and counts it.
  void UpdateData(int score);
  // Stores `score` as the best when it beats it; true when it did.
  bool UpdateHighScore(int score);

  // --- difficulty ---
  // AvgScore x TrainingScoreToDDA, at least MinDDACoef and at most 1.
  float PlayerDDA() const;

  // --- first run ---
  void NewUser();

 private:
  const ModelContext& context_;
};

}  // namespace Database
