// Who gets a place when a connection arrives: the server has a number of places, and each peer
// (client address) may hold only part of them. When the new connection finds no place, a
// connection that waits for its client (silent since it opened or since its last answer, or stuck
// in a header or body) gives its place up: the longest-waiting one of the peer that holds the most
// places, if that peer holds more than the newcomer's, so that stalled or hostile clients cannot
// keep everyone else out. A connection whose answer is being made or sent never gives way.
#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kinora::backend {

using PlaceClock = std::chrono::steady_clock;

struct Occupant {
    std::string peer;
    // Since when it has been waiting for its client; none while its answer is under way.
    std::optional<PlaceClock::time_point> waitingSince;
};

struct PlaceLimits {
    int total = 64;
    int perPeer = 32;
    // How long a connection must have waited before it gives way.
    std::chrono::milliseconds yieldAfter{0};
};

struct Admission {
    enum class Kind { Admit, Displace, Refuse };
    Kind kind = Kind::Admit;
    std::size_t displaced = 0;  // index into the occupants, for Displace

    bool operator==(const Admission&) const = default;
};

// The decision for a connection from `peer` among the connections that hold a place now.
Admission admit(const std::vector<Occupant>& occupants, std::string_view peer,
                const PlaceLimits& limits, PlaceClock::time_point now);

}  // namespace kinora::backend
