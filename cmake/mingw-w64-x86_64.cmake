# Cross-compiling for 64-bit Windows with Debian's mingw-w64: the real Win32, Direct3D 9 and D3DX 9 headers
# and import libraries take the place of compat/.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KIVARRO_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${KIVARRO_MINGW_PREFIX}-gcc)
set(CMAKE_CXX_COMPILER ${KIVARRO_MINGW_PREFIX}-g++)
set(CMAKE_RC_COMPILER ${KIVARRO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KIVARRO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The compiler's own runtime goes into the executable, so it needs no DLLs beside the system's.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
