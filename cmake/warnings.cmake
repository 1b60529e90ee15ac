# kinora_warnings: an interface target that every project target links to.
add_library(kinora_warnings INTERFACE)
target_compile_options(kinora_warnings INTERFACE -Wall -Wextra -Wpedantic -Wshadow
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough)
if(KINORA_WERROR)
    target_compile_options(kinora_warnings INTERFACE -Werror)
endif()
