#include "data/update/ResourceAsyncOperation.h"

namespace Database {

int ResourceAsyncOperation::Prograss() const {
  if (Complete) return 100;
  // No bytes to count means no bundle share (and no division by nothing).
  const int loaded = mAllDependencesAssetSize > 0
                         ? static_cast<int>(static_cast<float>(mLoadDependencesAssetSize) * 100.0f /
                                            static_cast<float>(mAllDependencesAssetSize))
                         : 0;
  if (mRequestType != RequestType::LOADSCENE) return loaded;
  const int scene = asyncOperation ? static_cast<int>(asyncOperation->Progress() * 100.0f) : 0;
  if (mAllDependencesAssetSize == 0) return scene;
  return static_cast<int>(loaded * 0.8f) + static_cast<int>(scene * 0.2f);
}

}  // namespace Database
