#pragma once
#include <string>
#include <vector>

#include "level/file/MvVector3.h"

namespace qJ {

// One prop of the prop map: its object template and transform, and the baked light of its meshes.
struct JsonSceneEntity {
  // The baked light of one mesh: its lightmap's scale and offset, and which lightmap.
  struct JsonLightmapInfo {
    std::string name;                           // the mesh's object name
    double x = 0.0, y = 0.0, w = 0.0, z = 0.0;  // scale x, y and offset x, y, in this key order
    int idx = 0;

    bool operator==(const JsonLightmapInfo&) const = default;
    template <class S>
    static void Describe(S& s) {
      s.Field("name", &JsonLightmapInfo::name).Field("x", &JsonLightmapInfo::x);
      s.Field("y", &JsonLightmapInfo::y).Field("w", &JsonLightmapInfo::w);
      s.Field("z", &JsonLightmapInfo::z).Field("idx", &JsonLightmapInfo::idx);
    }
  };

  std::string prefabPath;  // the object template
  MvVector3 position;      // world position, thousandths
  MvVector3 scale;         // local scale, thousandths
  MvVector3 eulerAngles;   // world rotation, thousandths of a degree
  std::vector<JsonLightmapInfo> lightmapInfos;

  bool operator==(const JsonSceneEntity&) const = default;
  template <class S>
  static void Describe(S& s) {
    s.Field("prefabPath", &JsonSceneEntity::prefabPath)
        .Field("position", &JsonSceneEntity::position);
    s.Field("scale", &JsonSceneEntity::scale).Field("eulerAngles", &JsonSceneEntity::eulerAngles);
    s.Field("lightmapInfos", &JsonSceneEntity::lightmapInfos);
  }
};

}  // namespace qJ
