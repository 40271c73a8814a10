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
