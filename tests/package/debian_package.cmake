# Builds the Debian package of the built tree and checks its files and declared dependencies.
# cmake -DBUILD_DIR=… -DOUT=… -P debian_package.cmake
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUT}
    OUTPUT_QUIET RESULT_VARIABLE status)
file(GLOB packages ${OUT}/*.deb)
if(NOT status EQUAL 0 OR NOT packages)
    message(FATAL_ERROR "cpack -G DEB made no package")
endif()
list(GET packages 0 package)

execute_process(COMMAND dpkg-deb -c ${package} OUTPUT_VARIABLE contents)
foreach(path IN ITEMS ./usr/bin/kinora-demo-host ./usr/bin/kinora-sample-backend ./usr/include/kinora/kinora_module.h
                      ./usr/include/kinora/version.h ./usr/lib/cmake/KinoraModule/KinoraModuleConfig.cmake
                      ./usr/lib/libkinora-module.so
                      ./usr/lib/kinora/libkinora-media.so ./usr/share/kinora-sample-backend/media/videos/)
    string(FIND "${contents}" " ${path}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${path} is not in the package")
    endif()
endforeach()
if(contents MATCHES "/(tests?|bench)/|_tests?[ \n]|gallery")
    message(SEND_ERROR "the package holds tests or benchmarks:\n${contents}")
endif()

execute_process(COMMAND dpkg-deb -f ${package} Package Depends OUTPUT_VARIABLE fields)
foreach(dependency IN ITEMS libqt6quick6 qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtmultimedia
                            qml6-module-qt5compat-graphicaleffects libqt6sql6-sqlite)
    string(FIND "${fields}" "${dependency}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "the package does not depend on ${dependency}:\n${fields}")
    endif()
endforeach()
