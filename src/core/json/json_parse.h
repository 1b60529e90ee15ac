#pragma once

// Reading JSON text that comes from outside (the host's configuration, backend answers, request
// bodies) into a tree, safely:
//
// - the text's size and its nesting depth are checked before anything else, so no later
//   recursive walk over the tree (copy, comparison, hash) can run out of stack;
// - reading is linear in the input: an object with many keys does not slow down per key;
// - error texts are valid UTF-8 and never quote the input: they name the byte position, the key
//   path and what was expected.
//
//     const nlohmann::ordered_json tree = parseJson(body, {.maxBytes = 1 << 20});
//
// Objects keep their keys in the order of the text; a key that appears twice keeps its first
// position and its last value.

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kinora {

/// JSON nesting (arrays and objects inside each other) deeper than this is refused.
inline constexpr std::size_t kMaxJsonDepth = 128;

struct JsonLimits {
    /// Texts longer than this many bytes are refused.
    std::size_t maxBytes = 0;
    std::size_t maxDepth = kMaxJsonDepth;
};

/// JSON text that cannot be read: too large, nested too deeply or not valid JSON.
///
/// what(): `invalid JSON at byte 19 in "theme.colors": syntax error while parsing value -
/// invalid string: missing closing quote`.
class JsonParseError : public std::runtime_error {
public:
    JsonParseError(std::size_t position, std::string path, std::string problem);

    /// The number of the byte (counted from 1) at which reading stopped; 0 for a text that was
    /// too large.
    std::size_t position() const noexcept { return position_; }
    /// The key path at which reading stopped ("theme.colors[2]"), empty at the top level.
    const std::string& path() const noexcept { return path_; }
    const std::string& problem() const noexcept { return problem_; }

private:
    std::size_t position_;
    std::string path_;
    std::string problem_;
};

/// The tree of `text`. Throws JsonParseError.
nlohmann::ordered_json parseJson(std::string_view text, const JsonLimits& limits);

/// The byte offset of the first array or object that opens deeper than `maxDepth`, if any.
/// Brackets inside strings do not count; the text need not be valid JSON.
std::optional<std::size_t> findNestingBeyond(std::string_view text, std::size_t maxDepth);

}  // namespace kinora
