# Cross-compiling for 64-bit Windows with Debian's mingw-w64: the real Win32 and Direct3D 9 headers and import
# libraries take the place of compat/, and d3dx9/ is our own D3DX over them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KIVARRO_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX thread model, whichever the system's default is: with the win32 one this compiler has no
# std::mutex, which GoogleTest needs.
set(CMAKE_C_COMPILER ${KIVARRO_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KIVARRO_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KIVARRO_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KIVARRO_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# The compiler's own runtime (libstdc++, libgcc, winpthread) goes into the executable, so no mingw DLL has to
# travel with it, and it needs only DLLs Windows itself has.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Test programs run under Wine; the wrapper says SKIP where Wine is missing.
set(CMAKE_CROSSCOMPILING_EMULATOR bash "${CMAKE_CURRENT_LIST_DIR}/wine-run.sh")
