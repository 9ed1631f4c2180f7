find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)

# What platform/ is built on. No other folder includes any of these.
pkg_check_modules(DEVICE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image egl glesv2 freetype2 openal libcurl lua5.4 imgui stb)
