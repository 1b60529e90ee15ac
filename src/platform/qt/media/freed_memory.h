#pragma once

#include <string_view>

class QObject;

namespace kinora::qt {

/// Media pipelines start and end threads at every clip, and each of those threads allocates from
/// an allocator arena of its own. glibc raises its trim threshold to twice the largest block it
/// has unmapped (a decoded picture), after which every arena keeps that much free memory at its
/// top for good: the resident size climbs by ~1.6 MiB per arena until every arena holds it.
/// Fixing the threshold at glibc's own default (128 KiB) stops that.
///
/// Called when the media adapters are made (with the first player). Leaves the thresholds alone
/// when the environment sets them (the process's owner has chosen); does nothing off glibc.
void fixAllocatorTrimThreshold();

/// Whether the environment variables of a process leave the thresholds to us: true unless
/// MALLOC_TRIM_THRESHOLD_ or MALLOC_MMAP_THRESHOLD_ is set or GLIBC_TUNABLES names either.
bool allocatorThresholdsUnset(const char* trimThreshold, const char* mmapThreshold, std::string_view tunables);

/// Gives free allocator memory back to the system once `pipeline` (a media player whose threads
/// end in its destructor) is gone, on a pool thread; pipelines that go in one turn make one trim.
void returnFreedMemoryAfter(QObject* pipeline);

}  // namespace kinora::qt
