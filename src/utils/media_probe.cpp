/*
 * Decides from a few short reads whether a file is a complete video, picture or sound, without
 * decoding it. isWholeMediaFile supplies the size and a reader for a path; isWholeMedia wraps both
 * in Bytes and tries the formats of the wanted kind until one accepts. Many of the probes compare
 * a size declared in the file with the real one, or look for the format's end marker, so that a
 * download cut short is refused. The probes share no state beyond the reader.
 */
#include "utils/media_probe.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace kinora {
namespace {

/// A file's bytes, read where needed: the probes look at a few headers, never at the whole file.
class Bytes {
public:
    // Keeps a reference to `read`, so the reader must outlive this object.
    Bytes(std::uint64_t size, const ReadBytes& read) : size_(size), read_(read) {}

    std::uint64_t size() const { return size_; }
    // The result can be shorter than `count` near the end of the file and is empty past it, so
    // callers check the size before they index.
    std::string at(std::uint64_t offset, std::size_t count) const {
        return offset >= size_ ? std::string() : read_(offset, count);
    }
    bool startsWith(std::string_view prefix, std::uint64_t offset = 0) const {
        return at(offset, prefix.size()) == prefix;
    }
    /// The last `count` bytes (all of them when the file is shorter).
    std::string tail(std::size_t count) const {
        const std::uint64_t from = size_ > count ? size_ - count : 0;
        return at(from, count);
    }

private:
    std::uint64_t size_;
    const ReadBytes& read_;
};

std::uint64_t bigEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (const char c : bytes) {
        value = (value << 8) | static_cast<unsigned char>(c);
    }
    return value;
}

// Goes from the last byte to the first, as the last is the most significant: 24 08 00 00 (hex)
// gives 0x824, which is 2084.
std::uint64_t littleEndian32(std::string_view bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    }
    return value;
}

bool isBoxType(std::string_view type) {
    return type.size() == 4 && std::all_of(type.begin(), type.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

/// ISO base media: top-level boxes from the first byte to the last, the movie ("moov") and its
/// data ("mdat") among them.
bool isIsoMedia(const Bytes& file) {
    static constexpr std::array<std::string_view, 7> kFirstBoxes{"ftyp", "moov", "mdat", "free",
                                                                 "skip", "wide", "pnot"};
    constexpr int kMaxBoxes = 4096;  // real files have a handful
    std::uint64_t offset = 0;
    bool movie = false;
    bool data = false;
    for (int boxes = 0; offset < file.size(); ++boxes) {
        const std::string head = file.at(offset, 16);
        if (head.size() < 8 || boxes == kMaxBoxes) {
            return false;
        }
        const std::string_view type = std::string_view(head).substr(4, 4);
        // The first box must be one of the known openers; later ones need only a printable type,
        // so unfamiliar boxes are stepped over.
        if (!isBoxType(type) ||
            (boxes == 0 && std::find(kFirstBoxes.begin(), kFirstBoxes.end(), type) == kFirstBoxes.end())) {
            return false;
        }
        const std::uint64_t room = file.size() - offset;
        std::uint64_t length = bigEndian(std::string_view(head).substr(0, 4));
        std::uint64_t headLength = 8;
        if (length == 1) {  // a 64-bit length follows the type
            if (head.size() < 16) {
                return false;
            }
            length = bigEndian(std::string_view(head).substr(8, 8));
            headLength = 16;
        } else if (length == 0) {  // the last box, to the end of the file
            length = room;
        }
        // The lower bound makes each hop move forward. The upper bound is checked against the room
        // left, before the addition, so a huge 64-bit length cannot wrap `offset`.
        if (length < headLength || length > room) {
            return false;
        }
        movie = movie || type == "moov";
        data = data || type == "mdat";
        offset += length;
    }
    return movie && data;
}

/// An EBML variable-length number at `offset`: its value and its length in bytes; `unknown` when
/// all its value bits are set (a size left open).
struct VarInt {
    std::uint64_t value = 0;
    std::size_t length = 0;
    bool unknown = false;
};

std::optional<VarInt> varIntAt(const Bytes& file, std::uint64_t offset) {
    const std::string bytes = file.at(offset, 8);
    if (bytes.empty()) {
        return std::nullopt;
    }
    const auto first = static_cast<unsigned char>(bytes[0]);
    std::size_t length = 1;
    // The zero bits before the first set bit give the length: 0x42 is 0100 0010, so two bytes. A
    // first byte of 0 runs to 9 and is refused below.
    while (length <= 8 && (first & (0x80u >> (length - 1))) == 0) {
        ++length;
    }
    if (length > 8 || bytes.size() < length) {
        return std::nullopt;
    }
    // Masks off the length marker and keeps the value bits: 42 86 (hex) gives 2, then 0x286, which
    // is 646. With eight bytes the mask is 0 and the value comes from the other seven.
    VarInt number{.value = first & (0xffu >> length), .length = length};
    bool allSet = number.value == (0xffu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        number.value = (number.value << 8) | byte;
        allSet = allSet && byte == 0xff;
    }
    number.unknown = allSet;
    return number;
}

/// Matroska or WebM: the EBML header, then a segment that does not reach past the end.
bool isMatroska(const Bytes& file) {
    if (!file.startsWith("\x1a\x45\xdf\xa3")) {
        return false;
    }
    const auto headerSize = varIntAt(file, 4);
    if (!headerSize || headerSize->unknown) {
        return false;
    }
    // Skips the four-byte ID, the size field and the header: a size byte of 0xa3 means 35, so the
    // segment starts at 4 + 1 + 35 = 40. A value has at most 56 bits, so the sum cannot wrap.
    const std::uint64_t segment = 4 + headerSize->length + headerSize->value;
    if (segment >= file.size() || !file.startsWith("\x18\x53\x80\x67", segment)) {
        return false;
    }
    const auto segmentSize = varIntAt(file, segment + 4);
    if (!segmentSize) {
        return false;
    }
    const std::uint64_t content = segment + 4 + segmentSize->length;
    // `content < file.size()` comes first, which keeps the subtraction from going below zero. A
    // segment of open size needs only one byte of content.
    return content < file.size() && (segmentSize->unknown || segmentSize->value <= file.size() - content);
}

/// A RIFF file of `form` whose declared size is the file's.
bool isRiff(const Bytes& file, std::string_view form) {
    const std::string head = file.at(0, 12);
    // The declared size leaves out the first eight bytes: 2084 belongs to a file of 2092 bytes.
    // The sum is 64 bits wide, so a size near the 32-bit limit does not wrap.
    return head.size() == 12 && head.starts_with("RIFF") && std::string_view(head).substr(8) == form &&
           littleEndian32(std::string_view(head).substr(4, 4)) + 8 == file.size();
}

bool isJpeg(const Bytes& file) {
    if (!file.startsWith("\xff\xd8\xff")) {
        return false;
    }
    std::string end = file.tail(64);  // some writers pad after the end marker
    while (!end.empty() && end.back() == '\0') {
        end.pop_back();
    }
    return file.size() >= 4 && end.ends_with("\xff\xd9");
}

bool isPng(const Bytes& file) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the zero bytes of the end chunk in the comparison; a plain literal
    // would stop at the first. Signature and end chunk take 8 + 12 = 20 bytes, so something must
    // lie between them.
    return file.startsWith("\x89PNG\r\n\x1a\n"sv) && file.size() > 20 &&
           file.tail(12) == "\0\0\0\0IEND\xae\x42\x60\x82"sv;
}

bool isGif(const Bytes& file) {
    // The header and screen descriptor fill 13 bytes, so the closing ";" has to come after them.
    return (file.startsWith("GIF87a") || file.startsWith("GIF89a")) && file.size() > 13 && file.tail(1) == ";";
}

bool isBmp(const Bytes& file) {
    const std::string head = file.at(0, 6);
    // Unlike RIFF, the size stored here counts the whole file, with nothing to add.
    return head.size() == 6 && head.starts_with("BM") && littleEndian32(std::string_view(head).substr(2)) == file.size();
}

std::string trimmed(std::string text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    return {first, text.end()};
}

bool isSvg(const Bytes& file) {
    std::string head = trimmed(file.at(0, 512));
    // White space may follow the byte order mark too, hence the second trim.
    if (head.starts_with("\xef\xbb\xbf")) {
        head = trimmed(head.substr(3));
    }
    return (head.starts_with("<?xml") || head.starts_with("<svg")) && head.find("<svg") != std::string::npos &&
           trimmed(file.tail(64)).ends_with("</svg>");
}

/// An MP3 with an ID3 tag in front, or a stream that starts with an MPEG audio (or AAC) frame.
bool isMpegAudio(const Bytes& file) {
    const std::string head = file.at(0, 10);
    if (head.size() == 10 && head.starts_with("ID3")) {
        std::uint64_t tag = 0;
        for (std::size_t i = 6; i < 10; ++i) {  // four 7-bit bytes
            const auto byte = static_cast<unsigned char>(head[i]);
            if ((byte & 0x80u) != 0) {
                return false;
            }
            // Each byte adds seven bits: 00 00 02 01 gives 2 * 128 + 1 = 257.
            tag = (tag << 7) | byte;
        }
        const bool footer = (static_cast<unsigned char>(head[5]) & 0x10u) != 0;
        // At least one byte must follow the tag: with a tag of 257 bytes and no footer the file
        // must be longer than 267.
        return 10 + tag + (footer ? 10 : 0) < file.size();
    }
    // Without a tag, the eleven set bits that open a frame are enough.
    return head.size() >= 4 && static_cast<unsigned char>(head[0]) == 0xff &&
           (static_cast<unsigned char>(head[1]) & 0xe0u) == 0xe0u;
}

}  // namespace

bool isWholeMedia(MediaKind kind, std::uint64_t size, const ReadBytes& read) {
    const Bytes file(size, read);
    if (size == 0) {
        return false;
    }
    switch (kind) {
        case MediaKind::video:
            return isIsoMedia(file) || isMatroska(file);
        case MediaKind::picture:
            return isJpeg(file) || isPng(file) || isGif(file) || isRiff(file, "WEBP") || isBmp(file) ||
                   isSvg(file);
        case MediaKind::sound:
            return isMpegAudio(file) || isIsoMedia(file) || file.startsWith("OggS") || file.startsWith("fLaC") ||
                   isRiff(file, "WAVE");
    }
    // Reached only by a `kind` value that matches no case.
    return false;
}

bool isWholeMediaFile(MediaKind kind, const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        return false;
    }
    // Opened at the end, so the position is the size; a failed tellg gives -1 and is refused with
    // the empty file.
    const std::streamoff end = in.tellg();
    if (end <= 0) {
        return false;
    }
    const ReadBytes read = [&in](std::uint64_t offset, std::size_t count) {
        std::string bytes(count, '\0');
        // A read that ran into the end leaves the stream in a failed state, and without the reset
        // later seeks and reads would fail.
        in.clear();
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(bytes.data(), static_cast<std::streamsize>(count));
        // Cuts the buffer to what was really read, so that short reads show up as short strings in
        // the probes.
        bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        return bytes;
    };
    return isWholeMedia(kind, static_cast<std::uint64_t>(end), read);
}

}  // namespace kinora
