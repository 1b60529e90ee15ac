// A bound on how deeply a JSON text nests, checked on the raw text before it is parsed.
#pragma once

#include <cstddef>
#include <string_view>

namespace kinora::backend {

inline constexpr std::size_t kMaxJsonDepth = 128;

// True when no array or object in the text lies deeper than maxDepth levels. Brackets inside
// strings do not count. The text need not be valid JSON; the parser judges that afterwards.
bool jsonNestingWithin(std::string_view text, std::size_t maxDepth = kMaxJsonDepth);

}  // namespace kinora::backend
