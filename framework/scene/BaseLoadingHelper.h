#pragma once
#include "framework/scene/LoadingHelperBase.h"
#include "framework/singleton/GlobalSingleton.h"

namespace mv {

// A scene's loading helper: a global singleton ("_" + the class name, kept across loads) over
// the shared step list. `class MainLoadingHelper : public BaseLoadingHelper<MainLoadingHelper>`.
template <class T>
class BaseLoadingHelper : public qJ::GlobalSingleton<T, LoadingHelperBase> {};

}  // namespace mv
