#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Asset.h"
#include "engine/core/AssetBundle.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/xml/XmlElement.h"

namespace Database {

// One bundle as the loader sees it: an entry of the local asset list, with what is loaded from it.
class AssetInfo {
 public:
  std::string mPath;  // the asset's project path, the lookup key
  std::string mName;
  std::string mSuffix;
  std::string mAssetGUID;                 // bundle identifier; its file is this + ".bytes"
  int mLevel = 0;                         // stored, not used by the loader
  int mSize = 0;                          // bytes, the unit of load progress
  std::vector<std::string> mDependencys;  // identifiers of the bundles to load first, in order
  // --- loading state
  std::shared_ptr<eng::Asset> mAsset;              // the asset taken from the bundle, or none
  std::shared_ptr<eng::AssetBundle> mAssetBundle;  // the loaded bundle, or none
  int mReferenceCount = 0;

  // Fills the entry from one element of the list; throws std::invalid_argument naming `file`
  // and the attribute on a malformed number or a bundle identifier that is not a bundle name.
  void Import(const eng::XmlElement& element, std::string_view file = "Asset_info.bytes");

  // A bundle the engine has unloaded counts as none.
  bool HasAssetBundle() const { return mAssetBundle && mAssetBundle->IsLoaded(); }
  // Counts one more user and loads the bundle from its file when none is loaded.
  void LoadAssetBundle();
  void GetAssetBundleFromFile();
  eng::Routine LoadAssetBundleAsync();
  // Reads the bundle file and loads it from memory over a frame; nothing when the file is missing.
  eng::Routine GetAssetBundleFromBytes();
  // With true: one user fewer, and at none the bundle goes with everything taken from it. With
  // false: only the bundle's file data goes, now. Returns the entry's asset.
  std::shared_ptr<eng::Asset> UnloadAssetBundle(bool unloadAllLoadedObjects);
  // Taking an asset out of a bundle is not defined by the bundle format yet, so a typed load
  // through bundles gives none (the entry's mName and mSuffix are kept for it).
  void Load() {}

  // The suffix a project path of type T carries; exact types only.
  template <class T>
  static std::string GetAssetSuffixByType() {
    if constexpr (std::is_same_v<T, eng::TemplateAsset>)
      return ".tpl.json";
    else if constexpr (std::is_same_v<T, eng::AudioClip>)
      return ".ogg";
    else
      return "";
  }

 private:
  std::string BundleFile() const;
};

}  // namespace Database
