/*
 * Gives repository tests a store that talks to a scripted HTTP server on a virtual clock. A test
 * queues a reply on the server, passes a repository call to run, which drives the loop to the end,
 * and checks the outcome.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/async/task.h"
#include "core/async/virtual_event_loop.h"
#include "core/fakes/fake_http_client.h"
#include "core/fakes/task_outcome.h"
#include "core/store/store.h"
#include "persistence/module_keys_manager.h"
#include "services/api_client.h"

namespace kinora {

/// A store whose HTTP client is the scripted fake, configured for user "u-1" with key "key-1".
class RepositoryTest : public ::testing::Test {
protected:
    RepositoryTest() { configure("key-1", "https://api.test"); }

    void configure(const std::string& apiKey, const std::string& baseUrl) {
        ModuleKeysUpdate update;
        update.apiKey = apiKey;
        update.apiBaseUrl = baseUrl;
        update.userId = "u-1";
        store.notifier(moduleKeysManagerProvider).updateModuleKeys(update);
    }

    template <class T>
    fakes::TaskOutcome<T> run(Task<T> task) {
        return fakes::runToEnd(loop, std::move(task));
    }

    // The order counts: server and store are built from loop, and store also from server.
    VirtualEventLoop loop;
    fakes::FakeHttpServer server{loop};
    Store store{loop, {httpClientProvider.overrideWithValue(server.factory())}};
};

}  // namespace kinora
