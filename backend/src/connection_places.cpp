#include "connection_places.h"

#include <map>

namespace kinora::backend {

Admission admit(const std::vector<Occupant>& occupants, std::string_view peer,
                const PlaceLimits& limits, PlaceClock::time_point now) {
    std::map<std::string_view, int> held;
    for (const Occupant& o : occupants)
        ++held[o.peer];
    const int ofPeer = held.count(peer) != 0 ? held.at(peer) : 0;
    const bool peerFull = ofPeer >= limits.perPeer;
    if (!peerFull && static_cast<int>(occupants.size()) < limits.total)
        return {};
    // A peer at its share makes room among its own connections. Otherwise the place comes from
    // the peer that holds the most, and only from one that holds more than the newcomer's peer:
    // a client with few connections is never pushed out by a crowd reconnecting beside it.
    const auto better = [&](std::size_t candidate, std::size_t chosen) {
        const int candidateHeld = held.at(occupants[candidate].peer);
        const int chosenHeld = held.at(occupants[chosen].peer);
        if (candidateHeld != chosenHeld)
            return candidateHeld > chosenHeld;
        return *occupants[candidate].waitingSince < *occupants[chosen].waitingSince;
    };
    std::optional<std::size_t> chosen;
    for (std::size_t i = 0; i < occupants.size(); ++i) {
        const Occupant& o = occupants[i];
        if (!o.waitingSince || now - *o.waitingSince < limits.yieldAfter)
            continue;
        if (peerFull ? o.peer != peer : held.at(o.peer) <= ofPeer)
            continue;
        if (!chosen || better(i, *chosen))
            chosen = i;
    }
    if (!chosen)
        return {Admission::Kind::Refuse};
    return {Admission::Kind::Displace, *chosen};
}

}  // namespace kinora::backend
