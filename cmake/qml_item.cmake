# The QML item KinoraView (`import Kinora.Embed`): a QML plug-in over the shared library, so that
# a QML host finds it on its import path and links nothing. Built into <build>/qml/Kinora/Embed
# (an import path for the tests) and installed into KINORA_QML_INSTALL_DIR/Kinora/Embed
# (cmake/install.cmake). Included by cmake/module_library.cmake for the shared library.
set(KINORA_QML_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/qt6/qml CACHE STRING
    "Where the QML module Kinora.Embed is installed, relative to the prefix (Qt's own QML folder for /usr)")
set(KINORA_QML_BUILD_DIR ${PROJECT_BINARY_DIR}/qml CACHE INTERNAL "The QML import path of the build")

qt_add_qml_module(kinora_embed
    URI Kinora.Embed
    VERSION 1.0
    PLUGIN_TARGET kinora_embed
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${KINORA_QML_BUILD_DIR}/Kinora/Embed
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/embed/kinora_view.h ${CMAKE_CURRENT_SOURCE_DIR}/embed/kinora_view.cpp
    DEPENDENCIES QtQuick)
# The generated registration includes the item's header by its file name.
target_include_directories(kinora_embed PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/embed)
target_link_libraries(kinora_embed PRIVATE Kinora::Module Qt6::Qml Qt6::Quick kinora_warnings)
target_link_options(kinora_embed PRIVATE -Wl,--no-undefined)
# Installed, the plug-in finds the library from its own folder, also under a prefix of the host's.
file(RELATIVE_PATH kinora_qml_to_lib /${KINORA_QML_INSTALL_DIR}/Kinora/Embed /${CMAKE_INSTALL_LIBDIR})
set_target_properties(kinora_embed PROPERTIES INSTALL_RPATH "$ORIGIN/${kinora_qml_to_lib}"
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
