// Serves the files of the media folder: videos, images and audio clips, with byte ranges.
#pragma once

#include "http.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kinora::backend {

struct ByteRange {
    std::uint64_t first = 0;
    std::uint64_t last = 0; // inclusive
};

enum class RangeResult { Whole, Partial, Unsatisfiable };

// Reads a "Range" header against a file of the given size. A header that is not a single
// "bytes=" range is ignored (the whole file is served), as HTTP allows.
RangeResult parseRange(std::string_view header, std::uint64_t size, ByteRange& range);

class MediaLibrary {
public:
    explicit MediaLibrary(const QString& directory);

    [[nodiscard]] bool isValid() const { return !root_.isEmpty(); }
    [[nodiscard]] QString root() const { return root_; }

    // name: the path below the media folder as requested, e.g. "videos/squat.mp4".
    [[nodiscard]] HttpResponse serve(const HttpRequest& request, std::string_view name) const;

private:
    // Absolute path of a file inside the media folder, or nothing for a name that is not a plain
    // relative path to an existing regular file inside it.
    [[nodiscard]] std::optional<QString> resolve(std::string_view name) const;

    QString root_; // canonical path
};

} // namespace kinora::backend
