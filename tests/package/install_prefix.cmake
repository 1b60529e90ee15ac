# Installs the built tree into a fresh prefix: cmake -DBUILD_DIR=… -DPREFIX=… -P install_prefix.cmake
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} OUTPUT_QUIET
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "install into ${PREFIX} failed")
endif()
