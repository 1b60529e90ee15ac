// The backend's request checks on their own: byte ranges, request framing, UTF-8 and JSON nesting,
// and who gets a place when connections crowd.
#include "connection_places.h"
#include "media.h"
#include "request_framer.h"
#include "utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kinora::backend;
using namespace std::string_literals;

namespace {

// All cases use a size of 100, so the last valid position is 99. An end past it is clipped, and a
// suffix counts back from the end: "bytes=-5" starts at 100 - 5 = 95, while "bytes=-500" starts at
// 0. A well-formed range that selects no byte is Unsatisfiable, even when its start does not fit
// in 64 bits; a reversed one such as "9-0" counts as malformed.
TEST(ByteRanges, OnlyAWellFormedSingleRangeSelectsASlice) {
    struct Case {
        const char* header;
        RangeResult result;
        std::uint64_t first = 0, last = 0;
    };
    const std::vector<Case> cases = {
        {"bytes=0-9", RangeResult::Partial, 0, 9},
        {"Bytes=10-", RangeResult::Partial, 10, 99},
        {"bytes=90-500", RangeResult::Partial, 90, 99},
        {"bytes=-5", RangeResult::Partial, 95, 99},
        {"bytes=-500", RangeResult::Partial, 0, 99},
        {"bytes=-0", RangeResult::Unsatisfiable},
        {"bytes=100-", RangeResult::Unsatisfiable},
        {"bytes=99999999999999999999999-", RangeResult::Unsatisfiable},
        // Malformed: ignored, never read as a different slice.
        {"bytes= 0-9", RangeResult::Whole},
        {"bytes=x-5", RangeResult::Whole},
        {"bytes=0-x", RangeResult::Whole},
        {"bytes=+1-5", RangeResult::Whole},
        {"bytes=0 -9", RangeResult::Whole},
        {"bytes=-", RangeResult::Whole},
        {"bytes=5", RangeResult::Whole},
        {"bytes=9-0", RangeResult::Whole},
        {"bytes=0-1,5-6", RangeResult::Whole},
        {"items=0-9", RangeResult::Whole},
    };
    for (const auto& c : cases) {
        ByteRange range;
        EXPECT_EQ(parseRange(c.header, 100, range), c.result) << c.header;
        // The expected bounds have a meaning only for Partial; the other cases leave them at 0 and
        // they are not compared.
        if (c.result == RangeResult::Partial) {
            EXPECT_EQ(range.first, c.first) << c.header;
            EXPECT_EQ(range.last, c.last) << c.header;
        }
    }
}

// Reduces events to their kinds, so that one comparison checks their number and order together.
std::vector<FramerEvent::Kind> kinds(const std::vector<FramerEvent>& events) {
    std::vector<FramerEvent::Kind> out;
    for (const auto& e : events)
        out.push_back(e.kind);
    return out;
}

using Kind = FramerEvent::Kind;

// The first piece carries two of the five body bytes, so a Head must come without a Complete.
TEST(RequestFraming, HeadsAreJudgedBeforeTheirBodyArrives) {
    RequestFramer framer(FramerLimits{});
    auto events = framer.feed(
        "POST /api/v1/x?user_id=a%20b HTTP/1.1\r\nHost: h\r\nAuthorization: Apikey k\r\n"
        "Content-Length: 5\r\n\r\nab");
    ASSERT_EQ(kinds(events), std::vector<Kind>{Kind::Head});
    // Refers into events, so it must not be used once events is assigned again below.
    const RequestHead& head = events[0].head;
    EXPECT_EQ(head.request.method, "POST");
    EXPECT_EQ(head.request.path, "/api/v1/x");
    EXPECT_EQ(*head.request.queryValue("user_id"), "a b");
    EXPECT_EQ(*head.request.header("authorization"), "Apikey k");
    EXPECT_EQ(head.bodyLength, 5u);
    EXPECT_TRUE(framer.inBody());

    // The rest of the body, then a second request in pieces, with bare line feeds.
    EXPECT_EQ(kinds(framer.feed("cde")), std::vector<Kind>{Kind::Complete});
    EXPECT_FALSE(framer.midRequest());
    // The blank line in front of the request is skipped. The request line alone gives no event,
    // because the head ends only with the empty line that the next feed supplies.
    EXPECT_TRUE(framer.feed("\r\nGET / HTTP/1.0\n").empty());
    EXPECT_TRUE(framer.midRequest());
    events = framer.feed("\n");
    ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Head, Kind::Complete}));
    EXPECT_TRUE(events[0].head.closeAfter) << "HTTP/1.0 without keep-alive closes";
}

TEST(RequestFraming, RefusesWhatTheServerMustNotRead) {
    // At most 64 bytes of head and 100 of body. The longest head meant to fail for another reason
    // is 57 bytes, so a longer new case could meet the 431 first.
    const FramerLimits limits{64, 100};
    struct Case {
        std::string bytes;
        int status;
    };
    // A length one past the limit is 413, but a number too large for 64 bits is 400. The
    // unfinished 99-byte head is refused without waiting for its end. The s suffix on the last
    // case keeps the text after the embedded zero byte, where a plain literal would be cut.
    const std::vector<Case> cases = {
        {"POST / HTTP/1.1\r\nContent-Length: 101\r\n\r\n", 413},
        {"POST / HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: 5\r\nContent-Length: 6\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
        {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", 411},
        {"GET / HTTP/1.1\r\nX: " + std::string(80, 'a'), 431},
        {"GET / HTTP/2.0\r\n\r\n", 505},
        {"GET /a b HTTP/1.1\r\n\r\n", 400},
        {"GET http://elsewhere/ HTTP/1.1\r\n\r\n", 400},
        {"get / HTTP/1.1\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nBad name: x\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nX: a\r\n folded\r\n\r\n", 400},
        {"GET / HTTP/1.1\r\nX: a\0b\r\n\r\n"s, 400},
    };
    for (const auto& c : cases) {
        // A refusal is final for a framer, so each case needs a new one.
        RequestFramer framer(limits);
        const auto events = framer.feed(c.bytes);
        ASSERT_FALSE(events.empty()) << c.bytes;
        EXPECT_EQ(events.back().kind, Kind::Refused) << c.bytes;
        EXPECT_EQ(events.back().status, c.status) << c.bytes;
        EXPECT_TRUE(framer.feed("GET / HTTP/1.1\r\n\r\n").empty())
            << "nothing is framed after a refusal";
    }
}

TEST(RequestFraming, MarksCloseAndUpgradeRequests) {
    struct Case {
        std::string head;
        bool closeAfter, upgrade;
    };
    // HTTP/1.1 stays open unless Close is listed, in whatever letter case, while HTTP/1.0 needs
    // keep-alive to stay open. CONNECT counts as an upgrade by its method alone.
    const std::vector<Case> cases = {
        {"GET / HTTP/1.1\r\n\r\n", false, false},
        {"GET / HTTP/1.1\r\nConnection: keep-alive, Close\r\n\r\n", true, false},
        {"GET / HTTP/1.0\r\nConnection: keep-alive\r\n\r\n", false, false},
        {"GET /ws HTTP/1.1\r\nConnection: Upgrade\r\nUpgrade: websocket\r\n\r\n", false, true},
        {"CONNECT /x HTTP/1.1\r\n\r\n", false, true},
    };
    for (const auto& c : cases) {
        RequestFramer framer(FramerLimits{});
        const auto events = framer.feed(c.head);
        // With no Content-Length there is no body to wait for, so both events come from the same
        // feed.
        ASSERT_EQ(kinds(events), (std::vector<Kind>{Kind::Head, Kind::Complete})) << c.head;
        EXPECT_EQ(events[0].head.closeAfter, c.closeAfter) << c.head;
        EXPECT_EQ(events[0].head.upgrade, c.upgrade) << c.head;
    }
}

TEST(RequestFraming, NeverHoldsMoreThanTheHeadLimitWhileWaiting) {
    RequestFramer framer(FramerLimits{64, 100});
    // These 19 bytes are within the limit of 64 and end no head, so nothing is reported yet. The
    // megabyte that follows has no line end and must give one refusal.
    EXPECT_TRUE(framer.feed("GET / HTTP/1.1\r\nX: ").empty());
    const auto events = framer.feed(std::string(1 << 20, 'a'));
    ASSERT_EQ(kinds(events), std::vector<Kind>{Kind::Refused});
    EXPECT_EQ(events[0].status, 431);
}

TEST(Utf8, AcceptsWellFormedTextOnly) {
    struct Case {
        std::string text;
        bool valid;
    };
    // The overlong cases spell U+0000 in two bytes and U+002F in three; the surrogate is U+D800
    // and the value past the range is U+110000. A hex escape swallows every hex digit after it, so
    // text starting with a to f needs a literal of its own.
    const std::vector<Case> cases = {
        {"", true},
        {"plain", true},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"coll\xFF", false},
        {"coll\xFE", false},
        {"coll\xC0\x80", false},      // overlong
        {"\xE0\x80\xAF", false},      // overlong
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // past U+10FFFF
        {"\xC3", false},              // cut short
        {"\x80", false},              // stray continuation byte
        {"\xE2\x82", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isValidUtf8(c.text), c.valid) << c.text;
}

TEST(Utf8, ExcerptsAreShortAndStillUtf8) {
    EXPECT_EQ(excerpt("short"), "short");
    // The two-byte character fills bytes 63 and 64, so a cut after 64 bytes would split it. The
    // excerpt falls back to 63 bytes and adds the three-byte ellipsis: 66 bytes, within the 67
    // allowed.
    const std::string longText = std::string(63, 'a') + "\xC3\xA9" + std::string(900 * 1024, 'b');
    const std::string cut = excerpt(longText);
    EXPECT_LE(cut.size(), 64u + 3u);
    EXPECT_TRUE(isValidUtf8(cut));
    EXPECT_EQ(cut, std::string(63, 'a') + "\xE2\x80\xA6") << "a character is never split";
}

TEST(ConnectionPlaces, TheLongestWaitingOfTheMostCrowdedPeerGivesWay) {
    using namespace std::chrono_literals;
    // A fixed time instead of the real clock makes every waiting time exact.
    const PlaceClock::time_point now{100s};
    const auto waiting = [&](const char* peer, std::chrono::seconds since) {
        return Occupant{peer, now - since};
    };
    // No waiting time means that an answer is under way, and such an occupant is not displaced.
    const auto answering = [](const char* peer) { return Occupant{peer, std::nullopt}; };
    const PlaceLimits limits{.total = 4, .perPeer = 2, .yieldAfter = 2s};
    using K = Admission::Kind;
    struct Case {
        const char* what;
        std::vector<Occupant> occupants;
        const char* peer;
        Admission admission;
    };
    // The number after Displace is an index into occupants. In the second case b already holds its
    // two places, and its longer wait, 5 seconds, is at index 2. When b is full but has waited
    // only 1 second it is refused, although a has waited 9 and one of the four places is free.
    const std::vector<Case> cases = {
        {"room left", {waiting("a", 9s), waiting("b", 9s)}, "c", {K::Admit}},
        {"a peer at its share makes room among its own",
         {waiting("a", 9s), waiting("b", 3s), waiting("b", 5s)}, "b", {K::Displace, 2}},
        {"the server at its cap makes room anywhere",
         {waiting("a", 3s), waiting("b", 9s), waiting("c", 5s), waiting("d", 4s)}, "e", {K::Displace, 1}},
        {"an answer under way is never cut",
         {answering("a"), answering("b"), answering("c"), waiting("d", 3s)}, "e", {K::Displace, 3}},
        {"nobody has waited long enough",
         {waiting("a", 1s), answering("b"), waiting("c", 1s), waiting("d", 0s)}, "e", {K::Refuse}},
        {"a full peer never takes another's place",
         {waiting("a", 9s), waiting("b", 1s), waiting("b", 1s)}, "b", {K::Refuse}},
        {"the place comes from the peer that holds the most",
         {waiting("a", 9s), waiting("b", 3s), waiting("b", 4s), waiting("c", 5s)}, "d", {K::Displace, 2}},
        {"a peer never takes the place of one that holds as few as it",
         {waiting("a", 3s), waiting("b", 9s), waiting("c", 5s), waiting("d", 4s)}, "a", {K::Refuse}},
    };
    // The description is printed on failure, since the rows have no other name.
    for (const Case& c : cases)
        EXPECT_EQ(admit(c.occupants, c.peer, limits, now), c.admission) << c.what;
}

}  // namespace
