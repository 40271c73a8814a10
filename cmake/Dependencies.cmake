# Every library comes from Debian packages that the README's set-up installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)

if(GAME_TESTS)
  find_package(GTest REQUIRED)
endif()
if(GAME_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The content-update client's downloads, XML lists and unpackers (engine/net, xml, codec).
find_package(CURL REQUIRED)
find_package(pugixml REQUIRED)
find_package(LibLZMA REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
# The tests' loopback HTTP server. Debian builds it as a library; its flags pull in what it needs.
if(GAME_TESTS)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
endif()

# Recast/Detour (librecast-dev) ships neither a pkg-config nor a CMake file: find the headers
# and the libraries by name and wrap each library as an imported target. Only engine/nav links
# them, privately.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(recast_library IN ITEMS Recast Detour DetourCrowd)
  find_library(RECAST_${recast_library}_LIBRARY ${recast_library} REQUIRED)
  add_library(Recast::${recast_library} UNKNOWN IMPORTED GLOBAL)
  set_target_properties(Recast::${recast_library} PROPERTIES
    IMPORTED_LOCATION "${RECAST_${recast_library}_LIBRARY}"
    INTERFACE_INCLUDE_DIRECTORIES "${RECAST_INCLUDE_DIR}")
endforeach()
