# Sourced by the scripts that build. A compiler cache, where the machine has one, makes repeated
# builds of the same sources cheap; CMake takes the launchers from these variables at configure.
if command -v ccache >/dev/null 2>&1; then
    export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
    export CMAKE_C_COMPILER_LAUNCHER=${CMAKE_C_COMPILER_LAUNCHER:-ccache}
fi
