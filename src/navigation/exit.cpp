#include "navigation/exit.h"

#include <memory>
#include <string>

#include "navigation/router_provider.h"
#include "persistence/module_keys_manager.h"
#include "persistence/usage_data_manager.h"
#include "ports/port_providers.h"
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
    // The service exists from the start-up on; an exit that finds none creates it, which
    // registers the module's handler.
    store.read(methodChannelServiceProvider)
        ->sendDataInBackground(store.read(usageDataManagerProvider).toJson());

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
