#pragma once
#include <string>

namespace Database {

// One bundle as the update client sees it: an entry of an asset list.
struct AssetVersionInfo {
  std::string mGUID;   // bundle identifier; its file is this + ".bytes"
  std::string mMd5;    // the bundle's digest, compared as text only
  int mAssetSize = 0;  // bytes, the unit of the progress totals
};

}  // namespace Database
