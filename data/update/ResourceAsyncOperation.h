#pragma once
#include <cstdint>
#include <optional>

#include "data/update/RequestType.h"
#include "engine/core/AsyncOperation.h"

namespace Database {

// The caller's handle of a queued load.
class ResourceAsyncOperation {
 public:
  RequestType mRequestType = RequestType::LOADSCENE;
  bool Complete = false;
  std::int64_t mAllDependencesAssetSize = 0;   // bytes of the scene's bundle and its dependencies
  std::int64_t mLoadDependencesAssetSize = 0;  // bytes loaded so far
  std::optional<eng::AsyncOperation> asyncOperation;  // the engine's scene load, when asynchronous

  explicit ResourceAsyncOperation(RequestType type) : mRequestType(type) {}

  // 0..100: bundles weigh 80 and the scene 20 when there are bundles, else the scene alone.
  int Prograss() const;
};

}  // namespace Database
