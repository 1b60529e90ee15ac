#pragma once

// Plain HTTP carries the API key in the open. Like the phone platforms, the module sends its
// backend calls over it only to this device (a loopback address), unless the host allows it.

#include <string_view>

#include "core/store/providers.h"

namespace kinora {

/// Whether `host` (as written in a URL, an IPv6 address in brackets) names this device:
/// "localhost", an address in 127.0.0.0/8 in dotted decimal, or [::1].
bool isLoopbackHost(std::string_view host);

/// Whether requests to `baseUrl` would cross the network unencrypted: an "http" URL to a host
/// that is not a loopback address. Other schemes are none of this check's business.
bool leavesDeviceInCleartext(std::string_view baseUrl);

/// Whether the host lets backend calls go over plain HTTP to other machines: off unless the host
/// turns it on.
class CleartextPermission : public Notifier<bool> {
public:
    bool build() override { return false; }
    void allow(bool allowed) { setState(allowed); }
};

inline const NotifierProvider<CleartextPermission> cleartextPermissionProvider{Lifetime::keepAlive,
                                                                                "cleartextPermission"};

}  // namespace kinora
