#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/update/RequestType.h"
#include "data/update/ResourceAsyncOperation.h"

namespace Database {

// One queued load of the resource manager.
struct Request {
  using HandleFinishLoadLevel = std::function<void()>;

  std::string mPath;  // the scene's project path
  RequestType mRequestType = RequestType::LOADSCENE;
  HandleFinishLoadLevel mHandleLevel;  // called when the load has finished, or none
  std::shared_ptr<ResourceAsyncOperation> mResourceAsyncOperation;
  bool needAsync = false;
  bool needAddtive = false;  // in addition to the open scenes
};

}  // namespace Database
