# Builds the Debian packages from a copy of the sources, as dpkg-buildpackage -us -uc -b does in a
# clone, and unpacks the library and its development package into OUT/root for a host to build on.
# cmake -DSOURCE_DIR=… -DOUT=… -P debian_build.cmake
# The copy holds what git sees (tracked and new files, nothing ignored), so the build tree and
# earlier package builds stay out. A compiler cache on PATH is used through CMake's launcher.
file(REMOVE_RECURSE ${OUT})
set(tree ${OUT}/kinora-module)
file(MAKE_DIRECTORY ${tree})
execute_process(COMMAND sh -c "git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C '${tree}'"
    WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${tree}/debian/control)
    message(FATAL_ERROR "cannot copy the sources from ${SOURCE_DIR}")
endif()

# debhelper gives the build a home of its own, where ccache would find neither its cache nor its
# settings: both are handed over as they are (the size limit too, so the cache's clean-up keeps to
# the limit its owner chose).
find_program(CCACHE ccache)
if(CCACHE)
    set(ENV{CMAKE_CXX_COMPILER_LAUNCHER} ${CCACHE})
    set(ENV{CMAKE_C_COMPILER_LAUNCHER} ${CCACHE})
    foreach(setting IN ITEMS cache_dir:CCACHE_DIR max_size:CCACHE_MAXSIZE)
        string(REPLACE ":" ";" setting ${setting})
        list(GET setting 0 key)
        list(GET setting 1 variable)
        execute_process(COMMAND ${CCACHE} -k ${key} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
        if(value)
            set(ENV{${variable}} ${value})
        endif()
    endforeach()
endif()
set(ENV{DEB_BUILD_OPTIONS} parallel=4)
execute_process(COMMAND dpkg-buildpackage -us -uc -b WORKING_DIRECTORY ${tree}
    OUTPUT_FILE ${OUT}/build.log ERROR_FILE ${OUT}/build.log RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    file(READ ${OUT}/build.log log)
    string(LENGTH "${log}" length)
    math(EXPR from "${length} - 6000")
    if(from LESS 0)
        set(from 0)
    endif()
    string(SUBSTRING "${log}" ${from} -1 tail)
    message(FATAL_ERROR "dpkg-buildpackage failed (${OUT}/build.log):\n${tail}")
endif()
# The build's own tree is large and no longer needed.
file(REMOVE_RECURSE ${tree})

foreach(package IN ITEMS libkinora-module0.1 libkinora-module-dev)
    file(GLOB deb ${OUT}/${package}_*.deb)
    execute_process(COMMAND dpkg-deb -x ${deb} ${OUT}/root RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "cannot unpack ${package} from ${OUT}")
    endif()
endforeach()
