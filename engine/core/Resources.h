#pragma once
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/AsyncOperation.h"

namespace eng {

class World;

// One file found for a load: its logical path, where it is, and its bytes.
struct ResourceFile {
  std::string path;                 // as asked, without extension ("Excel/#Level")
  std::filesystem::path location;   // the file on disk
  std::vector<std::byte> bytes;
  std::string Text() const { return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()); }
};

// Loads content by path without extension: a resource is the content root + the path + one of
// its kind's extensions. Lookups match the path's case first, then any case. Loaded assets are
// cached by kind and path until unloaded.
class Resources {
 public:
  using Loader = std::function<std::shared_ptr<Asset>(const ResourceFile& file)>;

  explicit Resources(World& world);
  ~Resources();

  void SetContentRoot(std::filesystem::path root);
  const std::filesystem::path& ContentRoot() const { return root_; }

  // A kind of asset: its name, its file extensions in the order tried, and its loader.
  void RegisterKind(std::string kind, std::vector<std::string> extensions, Loader loader);
  bool HasKind(std::string_view kind) const { return kinds_.count(std::string(kind)) > 0; }

  // The asset, or nothing (logged) when the file is missing or does not load.
  std::shared_ptr<Asset> Load(std::string_view kind, std::string_view path);
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) {
    return std::dynamic_pointer_cast<T>(Load(T::kKind, path));
  }
  // Whether a file of this kind exists at the path (nothing is loaded).
  bool Exists(std::string_view kind, std::string_view path);
  // The text of a text resource, or nothing.
  std::optional<std::string> LoadText(std::string_view path);
  // Completes over the next frames with the asset as its result.
  AsyncOperation LoadAsync(std::string_view kind, std::string_view path);
  // Drops every cached asset nobody else holds; completes on the next frame.
  AsyncOperation UnloadUnusedAssets();
  void ClearCache();
  std::size_t CachedCount() const { return cache_.size(); }

  // The file for a path with one of these extensions, matching case first, then any case.
  std::optional<std::filesystem::path> Resolve(std::string_view path, const std::vector<std::string>& extensions);
  static bool ReadFile(const std::filesystem::path& file, std::vector<std::byte>& out);

  // Engine-internal: the world advances asynchronous loads once a frame and builds scenes.
  void ProgressAsync();
  void BuildScene(const std::string& name);
  World& GetWorld() { return world_; }

 private:
  struct Kind {
    std::vector<std::string> extensions;
    Loader loader;
  };
  struct Pending {
    std::string kind;
    std::string path;
    AsyncOperation op;
    int stage = 0;
    bool unload = false;
  };
  void IndexContent();

  World& world_;
  std::filesystem::path root_;
  std::map<std::string, Kind> kinds_;
  std::map<std::string, std::shared_ptr<Asset>> cache_;  // "kind:path"
  std::vector<Pending> pending_;
  std::map<std::string, std::filesystem::path> lowerIndex_;  // lower-case relative path → file
  bool indexed_ = false;
};

}  // namespace eng
