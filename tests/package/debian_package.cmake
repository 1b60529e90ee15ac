# Checks the Debian packages that debian_build.cmake made: each file in its package, on the
# multiarch path, the version of the project, and dependencies that bring what runs and no
# development package onto a user's machine. cmake -DOUT=… -DVERSION=… -DMULTIARCH=… -P debian_package.cmake
set(lib usr/lib/${MULTIARCH})
# The library's package is named after its soname, which changes with every minor version of 0.x.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" soversion ${VERSION})
set(runtime libkinora-module${soversion})
set(packages ${runtime} libkinora-module-dev kinora-demo-host kinora-sample-backend)
set(${runtime}_files ${lib}/libkinora-module.so.${soversion} ${lib}/libkinora-module.so.${VERSION}
    ${lib}/kinora/libkinora-media.so ${lib}/qt6/qml/Kinora/Embed/qmldir ${lib}/qt6/qml/Kinora/Embed/libkinora_embed.so)
set(libkinora-module-dev_files ${lib}/libkinora-module.so include/kinora/kinora_module.h include/kinora/channel.h
    include/kinora/export.h include/kinora/version.h ${lib}/cmake/KinoraModule/KinoraModuleConfig.cmake
    ${lib}/cmake/KinoraModule/KinoraModuleConfigVersion.cmake ${lib}/cmake/KinoraModule/KinoraModuleTargets.cmake)
list(TRANSFORM libkinora-module-dev_files REPLACE "^include/" "usr/include/")
set(kinora-demo-host_files usr/bin/kinora-demo-host usr/share/man/man1/kinora-demo-host.1.gz)
set(kinora-sample-backend_files usr/bin/kinora-sample-backend usr/share/man/man1/kinora-sample-backend.1.gz
    usr/share/kinora-sample-backend/media/videos/assessments/toe-touch.mp4)
# What each package must depend on; a run-time package never on a -dev one.
set(${runtime}_needs libqt6quick6 qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtmultimedia
    qml6-module-qt5compat-graphicaleffects libqt6multimedia6)
set(libkinora-module-dev_needs "${runtime} (= ${VERSION})" qt6-base-dev qt6-declarative-dev)
set(kinora-demo-host_needs "${runtime} (= ${VERSION})" libqt6quick6)
set(kinora-sample-backend_needs libqt6httpserver6 libqt6sql6-sqlite)

foreach(package IN LISTS packages)
    file(GLOB deb ${OUT}/${package}_*.deb)
    if(NOT deb)
        message(SEND_ERROR "no ${package} package in ${OUT}")
        continue()
    endif()
    execute_process(COMMAND dpkg-deb -c ${deb} OUTPUT_VARIABLE contents)
    foreach(path IN LISTS ${package}_files)
        string(FIND "${contents}" " ./${path}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${package} lacks ${path}:\n${contents}")
        endif()
    endforeach()
    if(contents MATCHES " \\./usr/lib/lib|/(tests?|bench)/|_tests?[ \n]|gallery")
        message(SEND_ERROR "${package} holds a library off the multiarch path, tests or benchmarks:\n${contents}")
    endif()

    execute_process(COMMAND dpkg-deb -f ${deb} Version Depends Recommends OUTPUT_VARIABLE fields)
    if(NOT fields MATCHES "^Version: ${VERSION}\n")
        message(SEND_ERROR "${package} is not version ${VERSION} of the project:\n${fields}")
    endif()
    foreach(dependency IN LISTS ${package}_needs)
        string(FIND "${fields}" "${dependency}" at)
        if(at EQUAL -1)
            message(SEND_ERROR "${package} does not depend on ${dependency}:\n${fields}")
        endif()
    endforeach()
    if(NOT package MATCHES "-dev$" AND fields MATCHES "-dev[ ,\n]")
        message(SEND_ERROR "${package} pulls in a development package:\n${fields}")
    endif()
endforeach()

# debhelper's shared-library bookkeeping: the library's dependency line and ldconfig's trigger.
file(GLOB deb ${OUT}/${runtime}_*.deb)
execute_process(COMMAND dpkg-deb -I ${deb} shlibs triggers OUTPUT_VARIABLE control)
foreach(expected IN ITEMS "libkinora-module ${soversion} ${runtime}" "activate-noawait ldconfig")
    string(FIND "${control}" "${expected}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "${runtime}'s control files lack \"${expected}\":\n${control}")
    endif()
endforeach()

# A package built the same from the same sources anywhere: no path of the build machine's tree (the
# sources copied under OUT, the build folder within them) inside any program or library shipped,
# neither as bytes nor as the UTF-16 that QStringLiteral stores.
foreach(package IN LISTS packages)
    file(GLOB deb ${OUT}/${package}_*.deb)
    set(unpacked ${OUT}/paths/${package})
    file(REMOVE_RECURSE ${unpacked})
    file(MAKE_DIRECTORY ${unpacked})
    execute_process(COMMAND dpkg-deb -x ${deb} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND sh -c "find . -type f -exec file {} + | grep ': *ELF' | cut -d: -f1 | while read -r f; do { strings -a \"$f\"; strings -a -e l \"$f\"; strings -a -e b \"$f\"; } | grep -F -e '${OUT}' | sed \"s|^|$f: |\"; done | sort -u"
        WORKING_DIRECTORY ${unpacked} OUTPUT_VARIABLE found COMMAND_ERROR_IS_FATAL ANY)
    if(found)
        message(SEND_ERROR "${package} names the build machine's tree:\n${found}")
    endif()
endforeach()
file(REMOVE_RECURSE ${OUT}/paths)
