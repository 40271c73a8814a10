// Materials as content: what each key does to a renderer, and a broken file refused with the
// file and field named.
#include <gtest/gtest.h>

#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace eng {
namespace {

class MaterialAssetTest : public test::EngineTest {};

TEST_F(MaterialAssetTest, EachKeyChangesOnlyItsPartOfTheRenderer) {
  struct Case {
    const char* text;
    bool keepTexture;
    Color color;
    const char* texture;
    bool lit;
  };
  const Color own{0.5f, 0.8f, 1.0f, 1.0f};
  const Case cases[] = {
      {R"({})", false, own, "Own", true},
      {R"({"tint": [0.5, 0.5, 0.5]})", false, {0.25f, 0.4f, 0.5f, 1.0f}, "Own", true},
      {R"({"color": [1, 0, 0], "tint": [0.5, 1, 1], "lit": false})",
       false,
       {0.5f, 0.0f, 0.0f, 1.0f},
       "Own",
       false},
      {R"({"texture": "Camo"})", false, own, "Camo", true},
      {R"({"texture": "Camo"})", true, own, "Own",
       true},  // a swap that keeps the renderer's texture
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto material = MaterialAsset::Read(c.text, "Material/T");
    ASSERT_TRUE(material);
    MeshRenderer& r = world.CreateObject("Part").AddComponent<MeshRenderer>();
    r.color = own;
    r.texture = "Own";
    material->ApplyTo(r, c.keepTexture);
    EXPECT_FLOAT_EQ(r.color.r, c.color.r);
    EXPECT_FLOAT_EQ(r.color.g, c.color.g);
    EXPECT_FLOAT_EQ(r.color.b, c.color.b);
    EXPECT_EQ(r.texture, c.texture);
    EXPECT_EQ(r.lit, c.lit);
  }
}

TEST_F(MaterialAssetTest, ABrokenMaterialIsRefusedNamingTheField) {
  EXPECT_FALSE(MaterialAsset::Read(R"({"tint": "dark"})", "Material/Dark"));
  EXPECT_TRUE(LoggedError("Material/Dark: tint"));
  EXPECT_FALSE(MaterialAsset::Read("{", "Material/Cut"));
  EXPECT_TRUE(LoggedError("Material/Cut: not valid JSON"));
  // Loading by path registers the kind on the way; a missing one is nothing.
  EXPECT_FALSE(MaterialAsset::Load(world.GetResources(), "Material/NoSuchMaterial"));
  EXPECT_TRUE(MaterialAsset::Load(world.GetResources(), "Material/BlinkOutline"));
}

}  // namespace
}  // namespace eng
