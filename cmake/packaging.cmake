# One Debian package of everything for the arm64 cross build (scripts/cross-arm64):
#   cmake --build build/arm64 && cd build/arm64 && cpack -G DEB
# The machine's own packages, split as Debian splits a library, come from debian/ through
# dpkg-buildpackage; this one stays until the cross build makes those too.
# dpkg-shlibdeps finds the libraries the programs link; the QML modules the views import, the
# media and SQL plug-ins are loaded at run time, so they are declared here.
set(CPACK_PACKAGE_NAME kinora-module)
set(CPACK_PACKAGE_VENDOR "Kinora")
set(CPACK_PACKAGE_CONTACT "Kinora developers <dev@kinora.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Embeddable Qt Quick module of movement-health screens, with a demo host and a sample backend")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(KINORA_RUNTIME_PACKAGES
    qml6-module-qtqml qml6-module-qtqml-workerscript qml6-module-qtquick qml6-module-qtquick-window
    qml6-module-qtquick-controls qml6-module-qtquick-templates qml6-module-qtquick-layouts
    qml6-module-qtquick-shapes qml6-module-qtmultimedia qml6-module-qt5compat-graphicaleffects
    libqt6svg6 libqt6multimedia6 libqt6sql6-sqlite)
# What a host needs to build against the installed CMake package.
set(KINORA_BUILD_PACKAGES qt6-base-dev qt6-declarative-dev)
list(JOIN KINORA_RUNTIME_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN KINORA_BUILD_PACKAGES ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS ", libgl1-mesa-dri")

# A cross build packages for its target: the Debian architecture of the target's multiarch
# triplet instead of the build machine's. dpkg-shlibdeps picks the libraries of the binaries' own
# ELF class from the multiarch folders; DEB_HOST_ARCH, set for it when cpack runs, makes it read
# the architecture-specific entries of their symbols files for the target.
if(CMAKE_CROSSCOMPILING)
    execute_process(COMMAND dpkg-architecture -t${CMAKE_LIBRARY_ARCHITECTURE} -qDEB_HOST_ARCH
        OUTPUT_VARIABLE CPACK_DEBIAN_PACKAGE_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/CPackTargetArchitecture.cmake)
    file(CONFIGURE OUTPUT ${CPACK_PROJECT_CONFIG_FILE}
        CONTENT "set(ENV{DEB_HOST_ARCH} @CPACK_DEBIAN_PACKAGE_ARCHITECTURE@)\n" @ONLY)
endif()

include(CPack)
