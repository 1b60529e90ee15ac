#include "utils/exit.h"

#include <memory>
#include <string>

#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "ports/port_providers.h"
#include "services/host_channel.h"
#include "services/method_channel_service.h"

namespace kinora {

void routerPopUntil(Router& router, std::string_view location) {
    while (router.currentLocation() != location) {
        if (!router.pop()) {
            return;
        }
    }
}

void exitSDK(Store& store) {
    const std::string usage = store.read(usageDataManagerProvider).toJson();

    // Reading the service creates one when none exists, which registers the handler again.
    const std::shared_ptr<MethodChannelService> service = store.read(methodChannelServiceProvider);
    Task<void> sending = service->sendData(usage);
    try {
        store.read(hostChannelProvider)->runDetached(std::move(sending));
    } catch (...) {
        // No messenger installed: there is nobody to send the counters to.
    }

    const ModuleKeys keys = store.read(moduleKeysManagerProvider);
    const std::string startRoute =
        getRoute(keys.startingPage, keys.assessmentId, keys.apiKey, keys.userId);
    const std::shared_ptr<Router> router = store.read(routerProvider);
    routerPopUntil(*router, startRoute);

    if (!router->canPop()) {
        try {
            store.read(systemNavigatorProvider)->pop();
        } catch (...) {
            // The module has done its part; closing the view is the host's.
        }
    }
}

}  // namespace kinora
