# Installs the module (library, public headers, CMake package, the QML item), the demo host and
# the sample backend. Views, qmldir and assets are compiled into the library, so nothing else is needed at
# run time.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(KINORA_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/KinoraModule)
get_target_property(KINORA_MODULE_QT_COMPONENTS kinora_module KINORA_QT_COMPONENTS)
if(KINORA_MODULE_SHARED)
    set(KINORA_MODULE_STATIC OFF)
else()
    set(KINORA_MODULE_STATIC ON)
endif()

# The players' plug-in, found from the library (<libdir>/kinora) and from the installed demo host
# (<bindir>/../<libdir>/kinora); see src/platform/qt/media_adapters.h.
install(TARGETS kinora_media LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/kinora)
install(TARGETS kinora_module EXPORT KinoraModuleTargets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES
    ${PROJECT_SOURCE_DIR}/include/kinora/channel.h
    ${PROJECT_SOURCE_DIR}/include/kinora/export.h
    ${PROJECT_SOURCE_DIR}/include/kinora/kinora_module.h
    ${PROJECT_BINARY_DIR}/include/kinora/version.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kinora)

# The QML item (import Kinora.Embed), where a QML host looks for it: KINORA_QML_INSTALL_DIR is
# Qt's own QML folder under /usr; a host of another prefix adds <prefix>/lib/qt6/qml to its
# QML import path (cmake/qml_item.cmake).
if(TARGET kinora_embed)
    set(kinora_qml_module_dir ${KINORA_QML_INSTALL_DIR}/Kinora/Embed)
    install(TARGETS kinora_embed LIBRARY DESTINATION ${kinora_qml_module_dir})
    install(FILES ${KINORA_QML_BUILD_DIR}/Kinora/Embed/qmldir ${KINORA_QML_BUILD_DIR}/Kinora/Embed/kinora_embed.qmltypes
        DESTINATION ${kinora_qml_module_dir})
endif()

install(EXPORT KinoraModuleTargets NAMESPACE Kinora:: DESTINATION ${KINORA_PACKAGE_DIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/KinoraModuleConfig.cmake.in
    ${PROJECT_BINARY_DIR}/KinoraModuleConfig.cmake INSTALL_DESTINATION ${KINORA_PACKAGE_DIR})
# 0.x: a minor version may change the API, so only the same minor version is compatible.
write_basic_package_version_file(${PROJECT_BINARY_DIR}/KinoraModuleConfigVersion.cmake
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/KinoraModuleConfig.cmake ${PROJECT_BINARY_DIR}/KinoraModuleConfigVersion.cmake
    DESTINATION ${KINORA_PACKAGE_DIR})

# The demo host holds its own copy of the module (it uses internals for its tour and relay).
install(TARGETS kinora-demo-host RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The sample backend installs itself with its media (backend/CMakeLists.txt).
