#pragma once
#include <string>

namespace Database {

// The server's application-version record, read from the version file.
struct ApkVersionFile {
  std::string version;        // compared with the running app's version name, exactly
  bool forceUpdate = false;   // a different version with this set fetches the package
  int size = 0;               // read, not used
  std::string updateAddress;  // where the application package is fetched from
};

}  // namespace Database
