#include "connection_places.h"

#include <algorithm>

namespace kinora::backend {

Admission admit(const std::vector<Occupant>& occupants, std::string_view peer,
                const PlaceLimits& limits, PlaceClock::time_point now) {
    const auto ofPeer = std::count_if(occupants.begin(), occupants.end(),
                                      [&](const Occupant& o) { return o.peer == peer; });
    const bool peerFull = ofPeer >= limits.perPeer;
    if (!peerFull && static_cast<int>(occupants.size()) < limits.total)
        return {};
    // A peer at its share makes room among its own connections; otherwise anyone's may go.
    std::optional<std::size_t> longest;
    for (std::size_t i = 0; i < occupants.size(); ++i) {
        const Occupant& o = occupants[i];
        if (!o.waitingSince || now - *o.waitingSince < limits.yieldAfter ||
            (peerFull && o.peer != peer))
            continue;
        if (!longest || *o.waitingSince < *occupants[*longest].waitingSince)
            longest = i;
    }
    if (!longest)
        return {Admission::Kind::Refuse};
    return {Admission::Kind::Displace, *longest};
}

}  // namespace kinora::backend
