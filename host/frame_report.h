#pragma once

// The line that start-up timing reads (bench/first_frame.sh): the wall clock when the frame
// that a run waits for has been swapped, so whoever started the process can tell how long it
// took to show, apart from the time it then takes to quit. Under callgrind the counts up to
// that frame go to a file of their own (bench/start_instructions.sh reads it), so quitting is not
// counted as part of the start.

#include <chrono>
#include <cstdio>

#include "host/callgrind_dump.h"

namespace kinora::host {

inline void reportFrameShownNow() {
    KINORA_CALLGRIND_DUMP("frame");
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::fprintf(stderr, "shown at %lld ns\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

}  // namespace kinora::host
