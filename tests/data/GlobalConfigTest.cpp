// Tuning values: built-in defaults, the stored template, damage factors and curves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "data/DataComponents.h"
#include "data/config/GlobalConfig.h"
#include "engine/core/Template.h"
#include "tests/support/EngineTest.h"

namespace Database {
namespace {

using BodyOrgan = GlobalConfig::BodyOrgan;

// Makes the tuning values through the engine's own path: a template file is loaded as an asset and
// instantiated in the test's world. FromTemplate writes its own file first; Instantiate alone uses
// the content root already set.
class GlobalConfigTest : public eng::test::EngineTest {
 protected:
  // The template names its component by the text "GlobalConfig", so the type has to be registered
  // before anything is instantiated.
  void SetUp() override { RegisterDataComponents(world.Registry()); }
  ~GlobalConfigTest() override {
    // folder_ stays empty in a test that never calls FromTemplate, and then there is nothing to
    // delete.
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // The tuning values made from a template whose component stores `fields` (a JSON object body).
  const GlobalConfig* FromTemplate(const std::string& fields) {
    // The process id keeps test processes that run side by side apart. A second call in the same
    // test gets the same folder and overwrites the file.
    folder_ = std::filesystem::temp_directory_path() / ("globalconfig-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_ / "Config");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is loaded. The comma is left out for empty fields, as "type" is then the last
    // entry.
    std::ofstream(folder_ / "Config" / "_GlobalConfig.tpl.json")
        << R"({"name": "_GlobalConfig", "components": [{"type": "GlobalConfig")" << (fields.empty() ? "" : ", ")
        << fields << "}]}";
    // Set on each call: a second call in one test depends on the rewritten file being read, not
    // the asset loaded before.
    world.GetResources().SetContentRoot(folder_);
    return Instantiate();
  }
  // Gives nullptr if the template does not load, so callers check before they dereference. The
  // component belongs to the world.
  const GlobalConfig* Instantiate() {
    auto asset = world.GetResources().Load<eng::TemplateAsset>(GlobalConfig::kTemplatePath);
    if (!asset) return nullptr;
    return world.Instantiate(asset->Root()).GetComponent<GlobalConfig>();
  }

 private:
  std::filesystem::path folder_;
};

TEST_F(GlobalConfigTest, AFieldTheTemplateLeavesOutKeepsItsDefault) {
  // Only head is stored inside damageFactor, so limb shows that defaults also hold one level down,
  // field by field.
  const GlobalConfig* stored = FromTemplate(R"("GrenadeRadius": 5, "damageFactor": {"head": 3})");
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GrenadeRadius, 5.0f);
  EXPECT_EQ(stored->damageFactor.head, 3.0f);
  EXPECT_EQ(stored->damageFactor.limb, 1.0f);
  EXPECT_EQ(stored->barrelExploreRange, 7.0f);
  const GlobalConfig* bare = FromTemplate("");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->GrenadeRadius, 3.0f);
  EXPECT_EQ(bare->damageFactor.head, 2.0f);
  EXPECT_TRUE(bare->openAimCorssDetect);
  EXPECT_TRUE(bare->sensitiveCurve.Empty());
  EXPECT_EQ(bare->fireDiffuseCurve.Evaluate(0.0f), 1.0f);
  EXPECT_EQ(bare->fireDiffuseCurve.Evaluate(1.0f), 0.0f);
  EXPECT_FLOAT_EQ(bare->fireDiffuseCurve.Evaluate(0.25f), 0.75f) << "the built-in diffusion curve is a straight line";
  EXPECT_TRUE(errors.empty());
}

TEST_F(GlobalConfigTest, ABadValueIsLoggedWithItsField) {
  const GlobalConfig* config = FromTemplate(
      R"("PlayerSpeed": "fast", "sensitiveCurve": [{"time": 1, "value": 1}, {"time": 0, "value": 0}])");
  ASSERT_NE(config, nullptr);
  // Text where a number belongs leaves the default in place.
  EXPECT_EQ(config->PlayerSpeed, 16.0f);
  EXPECT_TRUE(LoggedError("PlayerSpeed"));
  // Keys count from 0: key 1 is the second, whose time 0 comes after time 1.
  EXPECT_TRUE(LoggedError("sensitiveCurve.key 1: keys go in ascending time order"));
}

TEST_F(GlobalConfigTest, TheGamesTemplateHoldsEveryCurve) {
  const GlobalConfig* config = Instantiate();
  ASSERT_NE(config, nullptr);
  EXPECT_TRUE(errors.empty()) << errors.front();
  for (const TuningCurve* curve : {&config->sensitiveCurve, &config->windownOpenAnimationCurve, &config->winTitleTween})
    EXPECT_FALSE(curve->Empty());
  EXPECT_FLOAT_EQ(config->sensitiveCurve.Evaluate(0.5f), 1.0f) << "the first-run slider position keeps the look speed";
  for (const TuningCurve* easing : {&config->windownOpenAnimationCurve, &config->winTitleTween}) {
    EXPECT_FLOAT_EQ(easing->Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(easing->Evaluate(1.0f), 1.0f);
  }
}

TEST(DamageFactor, GivesEachBodyPartItsFactorAndOneOtherwise) {
  GlobalConfig::DamageFactor factor{3.0f, 4.0f, 5.0f};
  EXPECT_EQ(factor.GetFactor(BodyOrgan::Head), 3.0f);
  EXPECT_EQ(factor.GetFactor(BodyOrgan::Body), 4.0f);
  EXPECT_EQ(factor.GetFactor(BodyOrgan::Limb), 5.0f);
  // A value outside the enumeration must leave the damage as it is, hence a factor of 1.
  EXPECT_EQ(factor.GetFactor(static_cast<BodyOrgan>(7)), 1.0f);
  EXPECT_EQ(GlobalConfig::DamageFactor{}.GetFactor(BodyOrgan::Head), 2.0f);
}

TEST(TuningCurve, InterpolatesBetweenKeysAndHoldsOutside) {
  const TuningCurve line({{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}});
  EXPECT_FLOAT_EQ(line.Evaluate(0.5f), 0.5f) << "matching tangents give a straight line";
  EXPECT_EQ(line.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(line.Evaluate(3.0f), 2.0f);
  const TuningCurve flat({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
  EXPECT_FLOAT_EQ(flat.Evaluate(0.5f), 0.5f) << "a smooth step through the middle";
  // For a cubic with flat ends, 3t² - 2t³ at 0.25 is about 0.156.
  EXPECT_LT(flat.Evaluate(0.25f), 0.25f) << "flat tangents ease in";
  // Two keys may share a time. At that time the later one wins, giving 5 and not 0.
  const TuningCurve step({{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 5.0f, 0.0f, 0.0f}});
  EXPECT_EQ(step.Evaluate(1.0f), 5.0f);
  EXPECT_EQ(TuningCurve().Evaluate(0.3f), 0.3f) << "a curve without keys passes its input through";
}

}  // namespace
}  // namespace Database
