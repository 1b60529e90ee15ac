#pragma once

// The line that the player benchmark reads (bench/player_load.sh): this process's CPU time and
// memory at a named moment, so whoever runs it can tell what a stretch of playback cost.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "host/callgrind_dump.h"

namespace kinora::host {

struct ProcessUsage {
    double cpuMs = 0;      // user + system time of every thread so far
    long residentKib = 0;  // resident memory now (VmRSS)
    long peakKib = 0;      // the most it has been resident (VmHWM)
};

inline long statusField(const char* text, const char* name) {
    const char* at = std::strstr(text, name);
    return at == nullptr ? 0 : std::strtol(at + std::strlen(name), nullptr, 10);
}

inline ProcessUsage processUsageNow() {
    ProcessUsage usage;
    timespec cpu{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu) == 0) {
        usage.cpuMs = static_cast<double>(cpu.tv_sec) * 1e3 + static_cast<double>(cpu.tv_nsec) / 1e6;
    }
    if (std::FILE* file = std::fopen("/proc/self/status", "r")) {
        char text[8192];
        const std::size_t length = std::fread(text, 1, sizeof text - 1, file);
        std::fclose(file);
        text[length] = '\0';
        usage.residentKib = statusField(text, "VmRSS:");
        usage.peakKib = statusField(text, "VmHWM:");
    }
    return usage;
}

/// "usage <name> cpu_ms=<ms> rss_kib=<KiB> peak_kib=<KiB>" on standard error. Under callgrind
/// it also writes the counts so far to a file of their own and starts counting afresh, so that
/// bench/start_instructions.sh can tell what a stretch between two marks cost; a run started with
/// instrumentation off (`--instr-atstart=no`, which runs several times faster) turns it on at the
/// first mark. Elsewhere that is a few instructions that do nothing.
inline void reportUsageNow(const char* name) {
    KINORA_CALLGRIND_DUMP(name);
    const ProcessUsage usage = processUsageNow();
    std::fprintf(stderr, "usage %s cpu_ms=%.1f rss_kib=%ld peak_kib=%ld\n", name, usage.cpuMs, usage.residentKib,
                 usage.peakKib);
    std::fflush(stderr);
}

}  // namespace kinora::host
