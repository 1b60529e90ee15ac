#pragma once

// Whether a downloaded file is the media it was asked as, judged by its container's signature
// and by whether its structure ends where the file ends (a file cut short, even one whose length
// its server announced to match, fails).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "ports/file_cache.h"

namespace kinora {

/// Reads up to `count` bytes at `offset` (fewer at the end of the file).
using ReadBytes = std::function<std::string(std::uint64_t offset, std::size_t count)>;

/// Whether the `size` bytes that `read` gives are whole media of `kind`:
/// - videos: ISO base media (MP4, MOV, M4V, 3GP) whose top-level boxes fill the file exactly and
///   include the movie and its data; Matroska or WebM whose segment does not reach past the end;
/// - pictures: JPEG ending in its end marker, PNG ending in its end chunk, GIF ending in its
///   trailer, WebP and BMP whose declared size is the file's, SVG text ending its root element;
/// - sounds: MP3 (an ID3 tag followed by data, or a frame header), AAC frames, ISO base media as
///   for videos, Ogg, FLAC, WAVE whose declared size is the file's.
bool isWholeMedia(MediaKind kind, std::uint64_t size, const ReadBytes& read);

/// The same for the file at `path`; false when it cannot be read.
bool isWholeMediaFile(MediaKind kind, const std::string& path);

}  // namespace kinora
