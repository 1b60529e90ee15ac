#pragma once

// The line that start-up timing reads (bench/first_frame.sh): the wall clock when the frame
// that a run waits for has been swapped, so whoever started the process can tell how long it
// took to show, apart from the time it then takes to quit.

#include <chrono>
#include <cstdio>

namespace kinora::host {

inline void reportFrameShownNow() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "shown at %lld ns\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

}  // namespace kinora::host
