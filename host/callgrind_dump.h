#pragma once

// Under callgrind, KINORA_CALLGRIND_DUMP(name) writes the counts so far to a file of their own
// and starts counting afresh, so that a benchmark can tell what one stretch of a run cost; a run
// started with instrumentation off (`--instr-atstart=no`, several times faster) turns it on at
// the first dump. Outside valgrind (or without its headers) it is a few instructions that do
// nothing.

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define KINORA_CALLGRIND_DUMP(name)      \
    do {                                 \
        CALLGRIND_DUMP_STATS_AT(name);   \
        CALLGRIND_START_INSTRUMENTATION; \
    } while (false)
#else
#define KINORA_CALLGRIND_DUMP(name) static_cast<void>(name)
#endif
