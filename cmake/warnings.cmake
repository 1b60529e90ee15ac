# kinora_warnings: an interface target that every project target links to.
add_library(kinora_warnings INTERFACE)
target_compile_options(kinora_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
# GCC 12 and 13 warn falsely about std::string copies that the optimiser inlines
# (date_time.cpp, text_helpers.cpp, ... at -O2 and -O3): their -Wrestrict is off.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 14)
    target_compile_options(kinora_warnings INTERFACE -Wno-restrict)
endif()
if(KINORA_WARNINGS_AS_ERRORS)
    target_compile_options(kinora_warnings INTERFACE -Werror)
endif()
