/*
 * Checks that the network access object keeps a true count of running requests and announces the
 * moment it falls to zero.
 */
#include "platform/qt/counted_network_access.h"

#include <QNetworkReply>
#include <QNetworkRequest>

#include <gtest/gtest.h>

#include "file_cache_test_server.h"

namespace kinora::qt {
namespace {

// Every way a request can end counts it down once: answered, refused, aborted, or its reply
// deleted before it finished.
TEST(CountedNetworkAccessTest, CountsEachRequestDownOnceHoweverItEnds) {
    testing::MediaServer server;
    server.route("/held", {.body = "late", .held = true});
    server.route("/fast", {.body = "now"});
    CountedNetworkAccess network;
    int allAnswered = 0;
    QObject::connect(&network, &CountedNetworkAccess::allAnswered, [&] { ++allAnswered; });

    QNetworkReply* held = network.get(QNetworkRequest(QUrl(server.url("/held"))));
    QNetworkReply* fast = network.get(QNetworkRequest(QUrl(server.url("/fast"))));
    QNetworkReply* missing = network.get(QNetworkRequest(QUrl(server.url("/missing"))));
    QNetworkReply* dropped = network.get(QNetworkRequest(QUrl(server.url("/held"))));
    // The event loop has not run yet, so even the quick request is still counted.
    EXPECT_EQ(network.requestsInFlight(), 4);

    // The unrouted path counts as ended too; both requests to the held route remain.
    ASSERT_TRUE(testing::processUntil([&] { return fast->isFinished() && missing->isFinished(); }));
    EXPECT_EQ(network.requestsInFlight(), 2);
    delete dropped;
    EXPECT_EQ(network.requestsInFlight(), 1);
    EXPECT_EQ(allAnswered, 0);

    held->abort();
    // The abort ends the last request, so the announcement comes now and not when two others were
    // still open.
    EXPECT_EQ(network.requestsInFlight(), 0);
    EXPECT_EQ(allAnswered, 1);
    delete held;
    delete fast;
    delete missing;
    // These replies had finished before, so deleting them must not count them down again.
    EXPECT_EQ(network.requestsInFlight(), 0);
    EXPECT_EQ(allAnswered, 1);
}

}  // namespace
}  // namespace kinora::qt
