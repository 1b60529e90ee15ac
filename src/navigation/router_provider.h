#pragma once

#include <memory>
#include <tuple>

#include "core/store/providers.h"
#include "navigation/router.h"
#include "persistence/module_keys_manager.h"

namespace kinora {

/// The module's router, kept for the module's life. It observes only the start page, the
/// assessment id, the API key and the user id of the configuration; when one of them changes a
/// new router replaces it, on the start route that getRoute gives, and the previous page stack is
/// dropped. Other changes of the configuration (colours, fonts, ...) keep the router and its
/// stack.
inline const Provider<std::shared_ptr<Router>> routerProvider{
    [](Ref& ref) {
        const auto [startingPage, assessmentId, apiKey, userId] =
            ref.watch(select(moduleKeysManagerProvider, [](const ModuleKeys& keys) {
                return std::make_tuple(keys.startingPage, keys.assessmentId, keys.apiKey,
                                       keys.userId);
            }));
        return std::make_shared<Router>(getRoute(startingPage, assessmentId, apiKey, userId));
    },
    Lifetime::keepAlive, "router"};

}  // namespace kinora
