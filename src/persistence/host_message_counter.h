#pragma once

#include <cstdint>

#include "core/store/providers.h"

namespace kinora {

/// How many configurations the host has sent. A message equal to the one before leaves the
/// configuration's fields unchanged, so their observers stay silent; a holder that must act on
/// every message observes this count as well.
class HostMessageCounter : public Notifier<std::uint64_t> {
public:
    std::uint64_t build() override { return 0; }
    void messageApplied() { setState(state() + 1); }
};

inline const NotifierProvider<HostMessageCounter> hostMessageCountProvider{Lifetime::keepAlive,
                                                                            "hostMessageCount"};

}  // namespace kinora
