// The weighted pick: each entry wins as many draws as its weight.
#include <gtest/gtest.h>

#include <vector>

#include "data/tables/LoadingTips.h"
#include "data/tables/WeightedPick.h"
#include "engine/core/Random.h"

namespace Database::PMConfig {
namespace {

// Which entry every draw in [0, total) lands on.
std::vector<std::size_t> Landings(const std::vector<int>& weights) {
  std::vector<std::size_t> out;
  // Walks each possible draw once instead of sampling, so the result is exact. With all weights 0
  // the total is 0 and the list stays empty.
  for (std::int64_t draw = 0; draw < WeightedPick::Total(weights); ++draw) out.push_back(*WeightedPick::Index(weights, draw));
  return out;
}

TEST(WeightedPick, EachEntryWinsExactlyAsManyDrawsAsItsWeight) {
  using V = std::vector<std::size_t>;
  EXPECT_EQ(Landings({1, 1}), (V{0, 1})) << "a row weighted 1 after another weighted 1 is picked";
  EXPECT_EQ(Landings({0, 5}), (V{1, 1, 1, 1, 1})) << "a weight of 0 is never picked";
  // The total is 5: draws 0 and 1 land on entry 0, draws 2 to 4 on entry 2, and the zero weight
  // between them takes none.
  EXPECT_EQ(Landings({2, 0, 3}), (V{0, 0, 2, 2, 2}));
  EXPECT_EQ(Landings({-4, 2}), (V{1, 1})) << "weights below 0 count as 0";
  // Index is called directly because Landings makes no draws when the total is 0.
  EXPECT_EQ(WeightedPick::Index(std::vector<int>{0, 0, 0}, 0), 0u) << "all weights 0: the first entry";
  EXPECT_EQ(WeightedPick::Index(std::vector<int>{}, 0), std::nullopt);
  EXPECT_EQ(WeightedPick::Draw(std::vector<int>{0, 0}), 0u);
  EXPECT_EQ(WeightedPick::Draw(std::vector<int>{}), std::nullopt);
}

TEST(WeightedPick, LoadingTipsAreShownInProportionToTheirWeights) {
  LoadingTips tips;
  // The weights add up to 10, which gives the shares 0.1, 0.3 and 0.6 checked below.
  ASSERT_TRUE(tips.LoadText(R"([{"StringID": "a", "Weight": 1}, {"StringID": "b", "Weight": 0},
                                {"StringID": "c", "Weight": 3}, {"StringID": "d", "Weight": 6}])"));
  eng::Random::InitState(12345);
  constexpr int kDraws = 20000;
  std::map<std::string, int> shown;
  for (int i = 0; i < kDraws; ++i) ++shown[tips.GetRandomBean()->StringID];
  EXPECT_EQ(shown["b"], 0);
  // Within 5 standard deviations of the expected count for each weight share.
  for (const auto& [id, share] : std::vector<std::pair<std::string, double>>{{"a", 0.1}, {"c", 0.3}, {"d", 0.6}}) {
    const double expected = kDraws * share;
    // For "a", 2000 draws are expected with a deviation of about 42.4, so the count may be off by
    // about 212.
    EXPECT_NEAR(shown[id], expected, 5 * std::sqrt(expected * (1 - share))) << id;
  }
  EXPECT_EQ(LoadingTips().GetRandomBean(), nullptr);
}

}  // namespace
}  // namespace Database::PMConfig
