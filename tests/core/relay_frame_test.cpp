/*
 * Pins the byte layout of relay frames and how RelayFrameReader recovers them from a stream. Bytes
 * go in through append in portions of any size, and next hands out one frame per call until no
 * complete frame is left. A malformed frame raises an error but leaves the reader usable, whereas
 * a length above the limit ends the stream.
 */
#include "core/channel/relay_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinora {
namespace {

using Bytes = std::vector<std::uint8_t>;

const RelayFrame kCall{RelayFrameKind::hostMessage, 7, "com.kinora.test_kinora_module/result",
                       Bytes{7, 9, 'g', 'e', 't', 'R', 'e', 's', 'u', 'l', 't', 0}};

TEST(RelayFrame, EncodesTheDocumentedLayout) {
    // The length comes first, in four bytes with the lowest first, and does not count itself. Here
    // it is 1 for the kind + 4 for the id + 2 for the channel length + 2 for "ab" = 9.
    EXPECT_EQ(encodeRelayFrame({RelayFrameKind::closeRequest, 0, "ab", {}}),
              (Bytes{9, 0, 0, 0, 4, 0, 0, 0, 0, 2, 0, 'a', 'b'}));
    EXPECT_EQ(encodeRelayFrame({RelayFrameKind::moduleReply, 0x01020304, "", {0}}),
              (Bytes{8, 0, 0, 0, 1, 4, 3, 2, 1, 0, 0, 0}));
}

TEST(RelayFrame, ReadsFramesArrivingInPiecesOfAnySize) {
    const RelayFrame reply{RelayFrameKind::hostReply, 1, "x", {}};
    Bytes stream = encodeRelayFrame(kCall);
    const Bytes second = encodeRelayFrame(reply);
    stream.insert(stream.end(), second.begin(), second.end());
    // Pieces of 1 and 3 bytes split even the length field, while the last size delivers both
    // frames in one append, so next must be called repeatedly.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{11}, stream.size()}) {
        RelayFrameReader reader;
        std::vector<RelayFrame> frames;
        for (std::size_t at = 0; at < stream.size(); at += piece) {
            reader.append(std::span(stream).subspan(at, std::min(piece, stream.size() - at)));
            while (auto frame = reader.next()) frames.push_back(*frame);
        }
        EXPECT_EQ(frames, (std::vector<RelayFrame>{kCall, reply})) << piece;
        EXPECT_EQ(reader.pendingBytes(), 0u);
    }
}

TEST(RelayFrame, AnOversizedLengthEndsTheStreamAndAMalformedFrameIsSkipped) {
    RelayFrameReader reader;
    // Each length matches the bytes that follow, so the reader can find the start of the next
    // frame.
    const Bytes malformed[] = {
        {3, 0, 0, 0, 0, 1, 2},                          // shorter than kind, id, channel length
        {8, 0, 0, 0, 0, 1, 0, 0, 0, 9, 0, 'a'},         // channel name runs past the end
        {9, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0xC3, 'a'},   // channel name not UTF-8
        {7, 0, 0, 0, 5, 1, 0, 0, 0, 0, 0},              // unknown kind
    };
    for (const Bytes& frame : malformed) {
        reader.append(frame);
        try {
            reader.next();
            ADD_FAILURE() << "accepted a malformed frame";
        } catch (const RelayFrameError& error) {
            EXPECT_FALSE(error.endsStream()) << error.what();
        }
    }
    reader.append(encodeRelayFrame(kCall));
    EXPECT_EQ(reader.next(), kCall) << "the stream goes on after a skipped frame";

    // Four length bytes suffice for the refusal; no frame body has to arrive.
    reader.append(Bytes{0x01, 0x00, 0x00, 0x01});  // 16 MiB + 1
    try {
        reader.next();
        ADD_FAILURE() << "accepted an oversized frame";
    } catch (const RelayFrameError& error) {
        EXPECT_TRUE(error.endsStream());
        EXPECT_STREQ(error.what(), "a frame of 16777217 bytes is above the limit of 16777216 bytes");
    }
}

}  // namespace
}  // namespace kinora
