find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(GTest QUIET)

# What the engine is built on. None of it shows in the engine's public headers.
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image glesv2 freetype2 bullet openal theoradec ogg sqlite3 libcrypto)

find_file(PIECEMEAL_FONT Quicksand-Bold.ttf REQUIRED
  PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/quicksand quicksand)
