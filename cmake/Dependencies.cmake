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
