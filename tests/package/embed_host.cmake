# Builds the tiny host in host/ against the installed package only, then runs it on a display.
# cmake -DPREFIX=… -DHOST_SOURCE=… -DHOST_BUILD=… -DCXX=… -DCXX_FLAGS=… -P embed_host.cmake
file(REMOVE_RECURSE ${HOST_BUILD})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${HOST_SOURCE} -B ${HOST_BUILD} -G Ninja
        -DCMAKE_PREFIX_PATH=${PREFIX} -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
        -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the host project does not configure against ${PREFIX}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${HOST_BUILD} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the host project does not build against ${PREFIX}")
endif()

find_program(XVFB_RUN xvfb-run)
if(XVFB_RUN)
    set(run ${XVFB_RUN} -a ${HOST_BUILD}/tiny-host)
else()
    set(ENV{QT_QPA_PLATFORM} offscreen)
    set(run ${HOST_BUILD}/tiny-host)
endif()
execute_process(COMMAND ${run} RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the tiny host failed: ${status}")
endif()
