#pragma once

namespace mv {

// Anything stored as a scene parameter.
class ISceneParam {
 public:
  virtual ~ISceneParam() = default;
};

}  // namespace mv
