# Cross build for 64-bit ARM Linux from a Debian machine of another architecture, with Debian's
# multiarch packages: the arm64 libraries and their CMake packages live in /usr/lib/aarch64-linux-gnu
# next to the build machine's own, so there is no separate sysroot. scripts/cross-arm64 builds the
# core tests with it in its chroot, where those packages are installed (the Debian packages
# themselves are built by dpkg-buildpackage -a arm64, which sets the same up from debian/rules):
#   cmake -B build/arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(KINORA_TARGET_TRIPLET aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${KINORA_TARGET_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${KINORA_TARGET_TRIPLET}-g++)
# find_package and find_library then search lib/aarch64-linux-gnu, never the build machine's
# lib/<its triplet>.
set(CMAKE_LIBRARY_ARCHITECTURE ${KINORA_TARGET_TRIPLET})
set(PKG_CONFIG_EXECUTABLE ${KINORA_TARGET_TRIPLET}-pkg-config CACHE FILEPATH "pkg-config for the target")

# Qt's build tools (moc, rcc, qmlcachegen, qmltyperegistrar ...) come from the build machine's
# installation: Debian's tools packages are Multi-Arch: foreign, so the arm64 development packages
# use the installed native ones. QT_HOST_PATH makes Qt's CMake packages load the Qt6*Tools
# packages from the native tree.
execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
    OUTPUT_VARIABLE KINORA_BUILD_TRIPLET OUTPUT_STRIP_TRAILING_WHITESPACE)
set(QT_HOST_PATH /usr CACHE PATH "Prefix of the Qt that runs on the build machine")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${KINORA_BUILD_TRIPLET}/cmake CACHE PATH "Qt's CMake packages for the build machine")

# Programs of the target run under user-mode emulation (test discovery at build time, ctest);
# -L / points the emulator at the arm64 loader and libraries of the multiarch install.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /)
