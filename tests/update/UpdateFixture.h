#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "data/update/ResourceCommon.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDir.h"

namespace update_test {

// A world with the update client's folders in a fresh temporary folder: the app's packaged
// content ("file://" source) under App/, the persistent data folder under Data/. The client's
// switches are restored afterwards.
class UpdateFixture : public eng::test::EngineTest {
 protected:
  UpdateFixture();
  ~UpdateFixture() override;

  // The packaged content folder the client reads when the server is off.
  std::filesystem::path SourceFolder() const;
  std::filesystem::path PersistFolder() const { return temp / "Data" / "AssetBundles"; }
  void PutSource(std::string_view name, std::string_view content) const;
  void PutPersist(std::string_view name, std::string_view content) const;
  std::string ReadPersist(std::string_view name) const;
  bool PersistHas(std::string_view name) const;

  // Steps frames (a quarter of a real second each, with a short sleep so transfers move) until
  // `done`, for at most `frames` frames.
  template <class Pred>
  bool RunUntil(Pred done, int frames = 4000) {
    for (int i = 0; i < frames && !done(); ++i) StepReal();
    return done();
  }
  void StepReal();
  float RealTime() const;  // real seconds the frames have advanced

  eng::test::TempDir temp;
  std::vector<std::string> infos;  // info lines logged

 private:
  int infoId_ = 0;
};

// "<list>" with one entry per (guid, md5, size), as the server writes it.
std::string AssetList(const std::vector<std::tuple<std::string, std::string, int>>& entries);
std::string VersionFile(std::string_view version, std::string_view forceUpdate,
                        std::string_view address = "");
// `plain` in the ".lzma" layout the server packs bundles in.
std::string Packed(std::string_view plain);

}  // namespace update_test
