# Cross-compiling for Linux on ARM64 with Debian's aarch64 toolchain (g++-aarch64-linux-gnu): the compiler's
# own C and C++ libraries, and SDL2, SDL2_ttf and fontconfig from Debian's arm64 packages unpacked into a
# sysroot under the build folder (cmake/KivarroArm64.cmake makes it and points the build at it).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KIVARRO_ARM64 ON)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
