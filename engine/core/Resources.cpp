/*
 * Finds content files by extensionless path, hands their bytes to the loader registered for the
 * asset's kind, and keeps the result in a cache keyed by kind and path. A request goes from the
 * cache to Resolve, ReadFile and the loader in turn, and a failure at one of these steps ends in a
 * log line and a null result. Asynchronous requests wait in pending_ until ProgressAsync runs them
 * through the same Load. Scenes are loaded the same way, and their roots are then instantiated in
 * the world.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

namespace eng {
namespace {

std::string Lower(std::string s) {
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Content paths are relative and stay inside the content root.
bool SafeRelativePath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = path.find('/', start);
    const auto part = path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    // Only a whole segment equal to ".." is refused: "a/../b" fails, while "a/..b" passes.
    if (part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return path.find('\0') == std::string_view::npos;
}

}  // namespace

Resources::Resources(World& world) : world_(world) {
  RegisterKind(TextAsset::kKind, {".json", ".txt"},
               [](const ResourceFile& f) { return std::make_shared<TextAsset>(f.Text()); });
  RegisterKind(TemplateAsset::kKind, {".tpl.json"}, [this](const ResourceFile& f) {
    return TemplateAsset::Read(*this, f, TemplateAsset::Shape::Template);
  });
  RegisterKind(TemplateAsset::kSceneKind, {".scene.json"}, [this](const ResourceFile& f) {
    return TemplateAsset::Read(*this, f, TemplateAsset::Shape::Scene);
  });
}

// Empties the cache while the other members still exist, so assets held only here are destroyed
// before pending_ and lowerIndex_.
Resources::~Resources() { cache_.clear(); }

// Cache keys and the index do not record which root they came from, so both must go when the root
// changes. Requests still in pending_ stay and resolve against the new root.
void Resources::SetContentRoot(std::filesystem::path root) {
  root_ = std::move(root);
  indexed_ = false;
  lowerIndex_.clear();
  cache_.clear();
}

void Resources::RegisterKind(std::string kind, std::vector<std::string> extensions, Loader loader) {
  kinds_[std::move(kind)] = Kind{std::move(extensions), std::move(loader)};
}

void Resources::IndexContent() {
  // Set before the walk, so a missing root is not searched again on each lookup. The index is a
  // snapshot: files added later are found only by exact case until SetContentRoot resets it.
  indexed_ = true;
  std::error_code ec;
  if (root_.empty() || !std::filesystem::is_directory(root_, ec)) return;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    // emplace keeps the first entry, so of two files whose paths differ only in case, the one the
    // walk meets first wins.
    lowerIndex_.emplace(Lower(std::filesystem::relative(it->path(), root_, ec).generic_string()), it->path());
  }
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path, const std::vector<std::string>& extensions) {
  if (!SafeRelativePath(path)) return std::nullopt;
  std::error_code ec;
  // Tries every extension by exact case before any by folded case. With {".json", ".txt"} and the
  // path "Data/A", an existing "Data/A.txt" therefore wins over "data/a.json" on a case-sensitive
  // file system.
  for (const auto& ext : extensions) {
    const auto exact = root_ / (std::string(path) + ext);
    if (std::filesystem::is_regular_file(exact, ec)) return exact;
  }
  if (!indexed_) IndexContent();
  for (const auto& ext : extensions) {
    auto it = lowerIndex_.find(Lower(std::string(path) + ext));
    if (it != lowerIndex_.end()) return it->second;
  }
  return std::nullopt;
}

bool Resources::ReadFile(const std::filesystem::path& file, std::vector<std::byte>& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  if (size < 0) return false;
  in.seekg(0);
  out.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(out.data()), size);
  return static_cast<bool>(in) || in.eof();
}

bool Resources::Exists(std::string_view kind, std::string_view path) {
  auto k = kinds_.find(std::string(kind));
  return k != kinds_.end() && Resolve(path, k->second.extensions).has_value();
}

std::shared_ptr<Asset> Resources::Load(std::string_view kind, std::string_view path) {
  // The key uses the path as asked, so "Data/A" and "data/a" get separate cache entries even when
  // both resolve to one file.
  const std::string key = std::string(kind) + ":" + std::string(path);
  if (auto it = cache_.find(key); it != cache_.end()) return it->second;
  auto k = kinds_.find(std::string(kind));
  if (k == kinds_.end()) {
    Log::Error("resource '", path, "': no loader for kind '", kind, "'");
    return nullptr;
  }
  const auto file = Resolve(path, k->second.extensions);
  if (!file) {
    Log::Error("resource '", path, "' (", kind, ") not found under ", root_.string());
    return nullptr;
  }
  ResourceFile rf{std::string(path), *file, {}};
  if (!ReadFile(*file, rf.bytes)) {
    Log::Error("resource '", file->string(), "' could not be read");
    return nullptr;
  }
  std::shared_ptr<Asset> asset;
  try {
    asset = k->second.loader(rf);
  } catch (const std::exception& e) {
    Log::Error("resource '", file->string(), "' failed to load: ", e.what());
  }
  if (!asset) return nullptr;
  asset->path_ = std::string(path);
  // Only successes are stored, so a failed load is tried and logged again on the next call. The
  // entry appears after the loader returns; a loader asking for its own resource would not find it
  // here.
  cache_[key] = asset;
  return asset;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto text = Load<TextAsset>(path);
  if (!text) return std::nullopt;
  return text->Text();
}

AsyncOperation Resources::LoadAsync(std::string_view kind, std::string_view path) {
  Pending p{std::string(kind), std::string(path), AsyncOperation(), 0, false};
  pending_.push_back(p);
  return p.op;
}

AsyncOperation Resources::UnloadUnusedAssets() {
  Pending p{"", "", AsyncOperation(), 0, true};
  pending_.push_back(p);
  return p.op;
}

void Resources::ClearCache() { cache_.clear(); }

void Resources::ProgressAsync() {
  // Loads take two frames: the first reports half way, the second loads and completes.
  auto pending = std::move(pending_);
  pending_.clear();
  for (Pending& p : pending) {
    if (p.stage == 0) {
      p.stage = 1;
      p.op.SetProgress(0.5f);
      pending_.push_back(p);
      continue;
    }
    if (p.unload) {
      // A use count of 1 means the cache is the sole owner. This is a single pass in key order: an
      // asset held by another cached asset that is dropped later in the pass stays until the next
      // unload.
      std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() == 1; });
      p.op.Complete();
      continue;
    }
    auto asset = Load(p.kind, p.path);
    if (asset) p.op.Complete(std::move(asset));
    else p.op.Fail();
  }
}

void Resources::BuildScene(const std::string& name) {
  auto scene = std::dynamic_pointer_cast<TemplateAsset>(Load(TemplateAsset::kSceneKind, std::string("Scenes/") + name));
  // The cast also gives null when Load failed, so a missing file and an asset that is not a scene
  // both end here, before anything is instantiated.
  if (!scene || !scene->IsScene()) {
    Log::Error("scene '", name, "' has no scene file Scenes/", name, ".scene.json");
    return;
  }
  for (const SceneObject* root : scene->Roots()) world_.Instantiate(*root);
}

}  // namespace eng
