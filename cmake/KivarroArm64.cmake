# The ARM64 build's sysroot: Debian's arm64 SDL2, SDL2_ttf and fontconfig with their run-time closure and
# development files, unpacked by arm64-sysroot.sh while configuring. pkg-config reads their .pc files with
# every path moved under the sysroot; the linker finds the libraries they load there; test programs run under
# qemu-aarch64 with the sysroot as their root for the loader and the libraries.
set(KIVARRO_ARM64_SYSROOT "${CMAKE_BINARY_DIR}/sysroot")
execute_process(
  COMMAND bash "${CMAKE_CURRENT_LIST_DIR}/arm64-sysroot.sh" "${KIVARRO_ARM64_SYSROOT}" "${CMAKE_BINARY_DIR}/sysroot-work"
  RESULT_VARIABLE sysroot_result)
if(NOT sysroot_result EQUAL 0)
  message(FATAL_ERROR "Debian's arm64 packages could not be unpacked into ${KIVARRO_ARM64_SYSROOT}")
endif()

list(APPEND CMAKE_FIND_ROOT_PATH "${KIVARRO_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_LIBDIR}
    "${KIVARRO_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${KIVARRO_ARM64_SYSROOT}/usr/share/pkgconfig")
set(ENV{PKG_CONFIG_SYSROOT_DIR} "${KIVARRO_ARM64_SYSROOT}")
set(ENV{PKG_CONFIG_PATH} "")
# Multiarch headers (SDL's configuration among them) sit under the target's triplet, where the cross compiler
# does not look in a sysroot it was not built for.
include_directories(SYSTEM "${KIVARRO_ARM64_SYSROOT}/usr/include/aarch64-linux-gnu")
foreach(dir usr/lib/aarch64-linux-gnu lib/aarch64-linux-gnu usr/lib/aarch64-linux-gnu/pulseaudio)
  add_link_options("-L${KIVARRO_ARM64_SYSROOT}/${dir}" "-Wl,-rpath-link,${KIVARRO_ARM64_SYSROOT}/${dir}")
endforeach()

set(CMAKE_CROSSCOMPILING_EMULATOR bash "${CMAKE_CURRENT_LIST_DIR}/qemu-run.sh" "${KIVARRO_ARM64_SYSROOT}")

# The Debian package's dependencies, as arm64-sysroot.sh found them in the sysroot's packages.
file(READ "${KIVARRO_ARM64_SYSROOT}/deb-depends" KIVARRO_ARM64_DEB_DEPENDS)
string(STRIP "${KIVARRO_ARM64_DEB_DEPENDS}" KIVARRO_ARM64_DEB_DEPENDS)
