/*
 * Builds tiny media files byte by byte and checks that isWholeMedia accepts a file only when it is
 * complete and of the kind asked for. The helpers write length fields in the byte order each
 * container uses, the constants hold one whole sample per format, and the table cuts, pads or
 * mislabels them. The function under test gets a size and a read callback instead of the bytes, so
 * probe wraps a string in such a callback.
 */
#include "utils/media_probe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kinora {
namespace {

using namespace std::string_literals;

// Most significant byte first, as MP4 boxes store their lengths: 48 becomes 00 00 00 30.
std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}
// Least significant byte first, as RIFF files store their lengths: 16 becomes 10 00 00 00.
std::string littleEndian32(std::uint32_t value) {
    return {static_cast<char>(value), static_cast<char>(value >> 8), static_cast<char>(value >> 16),
            static_cast<char>(value >> 24)};
}
// The stored length counts its own 4 bytes and the 4 of the type, so 40 bytes of content give a
// box length of 48.
std::string box(const std::string& type, const std::string& content) {
    return bigEndian32(static_cast<std::uint32_t>(content.size() + 8)) + type + content;
}

// The boxes take 16, 48 and 408 bytes, 472 in all, with the media data starting at byte 64.
const std::string kMp4 = box("ftyp", "isom\0\0\0\0"s) + box("moov", std::string(40, 'm')) +
                         box("mdat", std::string(400, 'd'));
const std::string kJpeg = "\xff\xd8\xff\xe0"s + std::string(300, 'j') + "\xff\xd9";
// The s suffix keeps the zero bytes. A plain literal would end at the first of them and lose the
// closing chunk.
const std::string kPng = "\x89PNG\r\n\x1a\n"s + std::string(60, 'p') + "\0\0\0\0IEND\xae\x42\x60\x82"s;
/// EBML header of 4 bytes, then a segment of 20.
const std::string kWebm = "\x1a\x45\xdf\xa3\x84"s + "webm" + "\x18\x53\x80\x67\x94"s + std::string(20, 's');
// The tag head is 10 bytes and its last byte gives 16 bytes of tag content, so the first sound
// frame starts at byte 26. Cutting the file there leaves the tag alone.
const std::string kId3Mp3 = "ID3\x04\0\0\0\0\0\x10"s + std::string(16, 't') + "\xff\xfb\x90\x64"s + std::string(200, 'a');

bool probe(MediaKind kind, const std::string& bytes) {
    // A read that runs over the end returns fewer bytes, but an offset beyond the end makes substr
    // throw, which fails the test.
    return isWholeMedia(kind, bytes.size(), [&bytes](std::uint64_t offset, std::size_t count) {
        return bytes.substr(static_cast<std::size_t>(offset), count);
    });
}

TEST(MediaProbe, KeepsWholeMediaOfTheKindAskedForAndRefusesCutOrForeignBytes) {
    // An MP4 box length of 1 means that a 64-bit length follows the type, here 26 = 4 + 4 + 8 + 10
    // bytes, and 0 means that the box runs to the end of the file. The cut at 412 bytes falls
    // inside the media data, and since the reported size is 412 too, only the box length gives it
    // away.
    const struct {
        const char* name;
        MediaKind kind;
        std::string bytes;
        // RIFF lengths leave out the first 8 bytes: 16 covers "WEBP" and 12 bytes of content, so
        // 11 bytes of content are one short.
        bool whole;
    } cases[] = {
        {"mp4", MediaKind::video, kMp4, true},
        {"mp4 with a 64-bit data box", MediaKind::video,
         box("ftyp", "isom\0\0\0\0"s) + box("moov", "") + bigEndian32(1) + "mdat" + bigEndian32(0) + bigEndian32(26) + "0123456789",
         true},
        {"mp4 whose last box runs to the end", MediaKind::video, box("ftyp", "isom\0\0\0\0"s) + box("moov", "") + bigEndian32(0) + "mdat" + "xyz", true},
        {"mp4 cut short with a matching length", MediaKind::video, kMp4.substr(0, 412), false},
        {"mp4 with bytes after its last box", MediaKind::video, kMp4 + "junk", false},
        {"mp4 without a movie box", MediaKind::video, box("ftyp", "isom\0\0\0\0"s) + box("mdat", "data"), false},
        {"mp4 with a box shorter than its head", MediaKind::video, box("ftyp", "isom") + bigEndian32(4) + "moov", false},
        {"webm", MediaKind::video, kWebm, true},
        {"webm cut short", MediaKind::video, kWebm.substr(0, kWebm.size() - 5), false},
        {"random bytes as a video", MediaKind::video, std::string(4000, '\x5a'), false},
        {"a picture as a video", MediaKind::video, kJpeg, false},
        {"an empty answer", MediaKind::video, "", false},
        {"jpeg", MediaKind::picture, kJpeg, true},
        {"jpeg padded after its end marker", MediaKind::picture, kJpeg + std::string(10, '\0'), true},
        {"jpeg cut short", MediaKind::picture, kJpeg.substr(0, 200), false},
        {"png", MediaKind::picture, kPng, true},
        {"png cut short", MediaKind::picture, kPng.substr(0, kPng.size() - 1), false},
        {"gif", MediaKind::picture, "GIF89a" + std::string(40, 'g') + ";", true},
        {"webp", MediaKind::picture, "RIFF" + littleEndian32(16) + "WEBP" + std::string(12, 'w'), true},
        {"webp cut short", MediaKind::picture, "RIFF" + littleEndian32(16) + "WEBP" + std::string(11, 'w'), false},
        {"svg", MediaKind::picture, "\n<svg xmlns=\"http://www.w3.org/2000/svg\"><rect/></svg>\n", true},
        {"html as a picture", MediaKind::picture, "<html><body>Not found</body></html>", false},
        {"random bytes as a picture", MediaKind::picture, std::string(500, 'x'), false},
        {"mp3 behind an ID3 tag", MediaKind::sound, kId3Mp3, true},
        {"an ID3 tag and nothing after it", MediaKind::sound, kId3Mp3.substr(0, 26), false},
        {"mp3 frames", MediaKind::sound, "\xff\xfb\x90\x64"s + std::string(100, 'a'), true},
        {"m4a", MediaKind::sound, kMp4, true},
        {"wave", MediaKind::sound, "RIFF" + littleEndian32(12) + "WAVE" + std::string(8, 'w'), true},
        {"json as a sound", MediaKind::sound, R"({"success":false})", false},
    };
    for (const auto& c : cases) {
        // The case name is printed because the bytes themselves would be unreadable in a failure.
        EXPECT_EQ(probe(c.kind, c.bytes), c.whole) << c.name;
    }
}

}  // namespace
}  // namespace kinora
