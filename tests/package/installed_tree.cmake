# The install holds the module, its package, its QML item, the two programs and the backend's media, and
# nothing of the tests, the benchmarks or the private headers; its CMake files name no path into
# the sources or the build. cmake -DPREFIX=… -DSOURCE_DIR=… -DBUILD_DIR=… -P installed_tree.cmake
set(expected
    bin/kinora-demo-host
    bin/kinora-sample-backend
    include/kinora/channel.h
    include/kinora/export.h
    include/kinora/kinora_module.h
    include/kinora/version.h
    lib/kinora/libkinora-media.so
    lib/cmake/KinoraModule/KinoraModuleConfig.cmake
    lib/cmake/KinoraModule/KinoraModuleConfigVersion.cmake
    lib/cmake/KinoraModule/KinoraModuleTargets.cmake
    lib/qt6/qml/Kinora/Embed/qmldir
    lib/qt6/qml/Kinora/Embed/kinora_embed.qmltypes
    lib/qt6/qml/Kinora/Embed/libkinora_embed.so
    share/kinora-sample-backend/media/videos)
foreach(path IN LISTS expected)
    if(NOT EXISTS ${PREFIX}/${path})
        message(SEND_ERROR "missing from the install: ${path}")
    endif()
endforeach()

file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(path IN LISTS installed)
    if(path MATCHES "(^|/|_|-)(tests?|bench|benchmarks?|gallery|gtest|gmock)([/_.-]|$)")
        message(SEND_ERROR "test or benchmark file installed: ${path}")
    endif()
    if(path MATCHES "\\.(h|hpp)$" AND NOT path MATCHES "^include/kinora/(channel|export|kinora_module|version)\\.h$")
        message(SEND_ERROR "private header installed: ${path}")
    endif()
    if(path MATCHES "\\.cmake$")
        file(READ ${PREFIX}/${path} text)
        foreach(tree IN ITEMS ${SOURCE_DIR} ${BUILD_DIR})
            string(FIND "${text}" "${tree}" at)
            if(NOT at EQUAL -1)
                message(SEND_ERROR "${path} points into ${tree}")
            endif()
        endforeach()
    endif()
endforeach()
file(GLOB libraries ${PREFIX}/lib/libkinora-module.*)
if(NOT libraries)
    message(SEND_ERROR "the module library is not installed")
endif()

# A host's compiler sees the include folder once.
file(READ ${PREFIX}/lib/cmake/KinoraModule/KinoraModuleTargets.cmake targets)
if(NOT targets MATCHES "INTERFACE_INCLUDE_DIRECTORIES \"\\\${_IMPORT_PREFIX}/include\"\n")
    string(REGEX MATCH "INTERFACE_INCLUDE_DIRECTORIES [^\n]*" includes "${targets}")
    message(SEND_ERROR "the exported target's include folders are not just <prefix>/include: ${includes}")
endif()
