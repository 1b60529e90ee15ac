# The installable library Kinora::Module: the public face (src/embed, include/kinora)
# over the static targets that the demo host and the tests link. Included at the end of
# src/CMakeLists.txt, once kinora_core and kinora_qt exist.
#
# kinora_qt is position-independent already (Qt requires it of its users); kinora_json and kinora_core are made so,
# with hidden symbols. The shared library exports only the symbols that include/kinora marks with
# KINORA_EXPORT, and its version script keeps everything else of the static targets inside.
option(KINORA_MODULE_SHARED "Build Kinora::Module as a shared library (OFF: static)" ON)

set_target_properties(kinora_json kinora_core PROPERTIES POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
get_property(kinora_folder_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)

set(KINORA_GENERATED_INCLUDE_DIR ${PROJECT_BINARY_DIR}/include)
configure_file(${PROJECT_SOURCE_DIR}/cmake/version.h.in ${KINORA_GENERATED_INCLUDE_DIR}/kinora/version.h @ONLY)
set(kinora_public_sources
    ${PROJECT_SOURCE_DIR}/include/kinora/kinora_module.h
    ${CMAKE_CURRENT_SOURCE_DIR}/embed/public_module.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/embed/version.cpp)

if(KINORA_MODULE_SHARED)
    # One shared object holding the whole of kinora_qt: its view models are reached only through
    # the QML type registration, and its views and assets live in resources that register
    # themselves when the library is loaded.
    add_library(kinora_module SHARED ${kinora_public_sources})
    target_link_libraries(kinora_module PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,kinora_qt>")
    target_link_options(kinora_module PRIVATE -Wl,--no-undefined
        -Wl,--version-script=${PROJECT_SOURCE_DIR}/cmake/kinora_module.map)
    set_property(TARGET kinora_module APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/kinora_module.map)
    set_target_properties(kinora_module PROPERTIES
        VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
    set(kinora_qt_components Core Gui Quick)
else()
    # One archive of every object of the module, for hosts that link statically; the public
    # module registers the resources itself (see public_module.cpp).
    # The players are linked in here (no plug-in to load): public_module.cpp hands them over.
    set(kinora_objects $<TARGET_OBJECTS:kinora_json> $<TARGET_OBJECTS:kinora_core> $<TARGET_OBJECTS:kinora_qt>
        $<TARGET_OBJECTS:kinora_qt_media>)
    foreach(target IN LISTS kinora_folder_targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "OBJECT_LIBRARY")
            list(APPEND kinora_objects $<TARGET_OBJECTS:${target}>)
        endif()
    endforeach()
    add_library(kinora_module STATIC ${kinora_public_sources} ${kinora_objects})
    target_compile_definitions(kinora_module PUBLIC KINORA_STATIC PRIVATE KINORA_STATIC_LIBRARY)
    target_include_directories(kinora_module PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(kinora_module PUBLIC nlohmann_json::nlohmann_json
        Qt6::Core Qt6::Gui Qt6::Qml Qt6::Quick Qt6::QuickControls2 Qt6::Network Qt6::Svg Qt6::Multimedia Qt6::DBus)
    set(kinora_qt_components Core Gui Qml Quick QuickControls2 Network Svg Multimedia DBus)
endif()
set_target_properties(kinora_module PROPERTIES OUTPUT_NAME kinora-module EXPORT_NAME Module AUTOMOC ON
    CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON POSITION_INDEPENDENT_CODE ON)
target_include_directories(kinora_module PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include> $<BUILD_INTERFACE:${KINORA_GENERATED_INCLUDE_DIR}>
    $<INSTALL_INTERFACE:include>)
target_link_libraries(kinora_module PUBLIC Qt6::Core Qt6::Gui Qt6::Quick PRIVATE $<BUILD_INTERFACE:kinora_warnings>)
target_compile_features(kinora_module PUBLIC cxx_std_17)
# The Qt components a host's find_package must find (cmake/install.cmake writes them into the
# package's configuration).
set_property(TARGET kinora_module PROPERTY KINORA_QT_COMPONENTS ${kinora_qt_components})
add_library(Kinora::Module ALIAS kinora_module)

# The QML item over the shared library (a static host registers nothing by import path).
if(KINORA_MODULE_SHARED)
    include(${PROJECT_SOURCE_DIR}/cmake/qml_item.cmake)
endif()
