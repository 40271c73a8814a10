/*
 * Loads templates, JSON and the level table out of a test world, and reports a failed load as a
 * test failure plus an empty result, so the caller can stop before using it. Templates take one
 * path: load, instantiate, place, step one frame. MakeCleanly then judges the shared `errors`
 * list, which the other helpers print or filter. The geometry helpers measure colliders and
 * transforms in world space, so whatever is to be measured has to be made first.
 */
#include "tests/content/ContentFixture.h"

#include <algorithm>

#include "app/GameBoot.h"
#include "engine/physics/Physics.h"

namespace qJ::test {

ContentTest::ContentTest() { game::InstallGameModules(world); }

eng::SceneObject* ContentTest::Make(const std::string& path, const eng::Vector3& at) {
  auto asset = world.GetResources().Load<eng::TemplateAsset>(path);
  EXPECT_TRUE(asset) << "no template " << path;
  if (!asset) return nullptr;
  // The fixture shares ownership, so the asset outlives this call and lasts as long as the test.
  templates_.push_back(asset);
  eng::SceneObject& copy = world.Instantiate(asset->Root());
  copy.SetPosition(at);
  Step();
  return &copy;
}

eng::SceneObject* ContentTest::MakeCleanly(const std::string& path) {
  eng::SceneObject* made = Make(path);
  // Nothing here empties the list first, so an error left by an earlier load in the same test
  // fails this one too.
  DropBarTemplateErrors();
  EXPECT_TRUE(errors.empty()) << path << ":\n" << Errors();
  return made;
}

void ContentTest::DropBarTemplateErrors() {
  std::erase_if(
      errors, [](const std::string& e) { return e.find("UIPanel/BloodBar") != std::string::npos; });
}

// "Level/12" gives "12". Without a slash, rfind returns npos, which plus 1 wraps to 0, so the
// whole text comes back.
std::string ResourceName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

std::optional<eng::JsonValue> ContentTest::ReadJson(const std::string& path) {
  auto text = world.GetResources().LoadText(path);
  EXPECT_TRUE(text) << "no text resource " << path;
  if (!text) return std::nullopt;
  std::string error;
  auto json = eng::JsonValue::Parse(*text, &error);
  EXPECT_TRUE(json) << path << ": " << error;
  return json;
}

std::string ContentTest::Errors() const {
  std::string out;
  for (const auto& e : errors) out += e + "\n";
  return out;
}

std::optional<float> ContentTest::SurfaceBelow(const eng::Vector3& from) {
  eng::ColliderHit hit;
  // The first hit is the topmost surface, so a point under a roof measures the roof when the ray
  // starts above it.
  if (!eng::Physics::Raycast(from, {0.0f, -1.0f, 0.0f}, hit, 500.0f)) return std::nullopt;
  return hit.point.y;
}

ContentTest::Span ContentTest::HeightSpan(const eng::SceneObject& object) {
  Span span{1e9f, -1e9f};
  // Bits 0, 1 and 2 of `corner` pick the sign of x, y and z: corner 5 is (0.5, -0.5, 0.5). A
  // turned box can have its top at any of the eight.
  for (int corner = 0; corner < 8; ++corner) {
    const eng::Vector3 local{corner & 1 ? 0.5f : -0.5f, corner & 2 ? 0.5f : -0.5f,
                             corner & 4 ? 0.5f : -0.5f};
    const float y = object.TransformPoint(local).y;
    span.low = std::min(span.low, y);
    span.high = std::max(span.high, y);
  }
  return span;
}

namespace {

// The whole numbers of a text split at any of `separators`.
std::vector<int> Numbers(const std::string& text, const std::string& separators) {
  std::vector<int> out;
  std::string piece;
  // The added separator closes the last piece: "3,4" is read as "3,4," and gives 3 and 4. Blank
  // pieces are skipped, and std::stoi throws on one that does not start with a number.
  for (char c : text + separators.front()) {
    if (separators.find(c) == std::string::npos) {
      piece += c;
      continue;
    }
    if (piece.find_first_not_of(' ') != std::string::npos) out.push_back(std::stoi(piece));
    piece.clear();
  }
  return out;
}

}  // namespace

std::vector<LevelRow> LevelRows(eng::World& world) {
  std::vector<LevelRow> rows;
  auto text = world.GetResources().LoadText("Excel/#Level");
  auto json = text ? eng::JsonValue::Parse(*text) : std::nullopt;
  EXPECT_TRUE(json) << "Excel/#Level does not load";
  if (!json) return rows;
  for (std::size_t i = 0; i < json->Size(); ++i) {
    const eng::JsonValue r = (*json)[i];
    rows.push_back({static_cast<int>(r["LevelID"].AsInt()), r["Map"].AsString(),
                    r["MissionType"].AsString(), static_cast<int>(r["PlayerPos"].AsInt()),
                    Numbers(r["EnemyPos"].AsString(), ",|"), Numbers(r["EnemyNum"].AsString(), ","),
                    static_cast<int>(r["Star1Kill"].AsInt())});
  }
  return rows;
}

MapNames MapNames::Of(const std::string& tableMap) {
  if (tableMap == "0_City") return {"Scene_city", "Scene/ovrelLevel_0_City"};
  if (tableMap == "2_Battlefield") return {"Scene_war", "Scene/ovrelLevel_2_Battlefield"};
  return {"Scene_sand", "Scene/ovrelLevel_1_Dust"};
}

}  // namespace qJ::test
