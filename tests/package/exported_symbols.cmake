# The shared library exports the embedding API and nothing else.
# cmake -DLIBRARY=… -P exported_symbols.cmake
execute_process(COMMAND nm -D --defined-only --demangle ${LIBRARY} OUTPUT_VARIABLE listing
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(public "^(vtable for |typeinfo for |typeinfo name for )?kinora::(Module[:( ]|Module$|version\\(|versionString\\()")
set(seen "")
foreach(line IN LISTS lines)
    if(line STREQUAL "")
        continue()
    endif()
    # "<address> <type> <name>"; a lower-case type (other than u, unique global) is a local
    # symbol that the version script kept in the table but nobody outside can bind to.
    if(NOT line MATCHES "^[0-9a-f]+ ([A-Zu]) (.*)$")
        continue()
    endif()
    set(name "${CMAKE_MATCH_2}")
    if(NOT name MATCHES "${public}")
        message(SEND_ERROR "exported beyond the public API: ${name}")
    endif()
    string(APPEND seen "${name}\n")
endforeach()
foreach(required IN ITEMS "kinora::Module::Module(QObject*)" "kinora::Module::showIn(QQuickWindow&)"
                          "kinora::Module::sendConfiguration(QString const&)" "kinora::version()"
                          "kinora::Module::staticMetaObject")
    string(FIND "${seen}" "${required}" at)
    if(at EQUAL -1)
        message(SEND_ERROR "not exported: ${required}")
    endif()
endforeach()
