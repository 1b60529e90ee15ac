#pragma once

// The platform ports as state holders. None has a usable default: the start-up installs the
// platform's adapters and tests install fakes, as overrides given when the store is created:
//
//     Store store(loop, {binaryMessengerProvider.overrideWithValue(messenger),
//                        systemNavigatorProvider.overrideWithValue(navigator)});

#include <memory>

#include "core/store/providers.h"
#include "core/channel/binary_messenger.h"
#include "ports/not_implemented_error.h"
#include "ports/orientation.h"
#include "ports/status_bar.h"
#include "ports/system_navigator.h"

namespace kinora {

inline const Provider<std::shared_ptr<BinaryMessenger>> binaryMessengerProvider{
    [](Ref&) -> std::shared_ptr<BinaryMessenger> {
        throw NotImplementedError("binaryMessengerProvider");
    },
    Lifetime::keepAlive, "binaryMessenger"};

inline const Provider<std::shared_ptr<SystemNavigator>> systemNavigatorProvider{
    [](Ref&) -> std::shared_ptr<SystemNavigator> {
        throw NotImplementedError("systemNavigatorProvider");
    },
    Lifetime::keepAlive, "systemNavigator"};

inline const Provider<std::shared_ptr<Orientation>> orientationProvider{
    [](Ref&) -> std::shared_ptr<Orientation> { throw NotImplementedError("orientationProvider"); },
    Lifetime::keepAlive, "orientation"};

inline const Provider<std::shared_ptr<StatusBar>> statusBarProvider{
    [](Ref&) -> std::shared_ptr<StatusBar> { throw NotImplementedError("statusBarProvider"); },
    Lifetime::keepAlive, "statusBar"};

}  // namespace kinora
