#pragma once

// What one backend answer may hold. A phone shows tens of assessments, exercises or body segments,
// never thousands; an answer beyond these limits is refused as a whole (the screen shows its error
// view) before it takes memory and screen rows in proportion to its size.
//
// - Bytes: the body; the HTTP client stops receiving past it, and it is checked again before
//   parsing.
// - Items: the lengths of the lists in the parsed answer, checked before any record is read.
//   Each request states them (ApiRequest::lists): its own list ("result" itself) and every list
//   inside it.

#include <cstddef>
#include <limits>

#include <nlohmann/json.hpp>

namespace kinora {

/// Backend answers longer than this are refused rather than read. The largest answers the module
/// asks for (the assessments with their answer values, a generated workout) take tens of
/// kilobytes (the sample backend's assessments: 20 KB); a list at kMaxListItems about 1 MB.
inline constexpr std::size_t kMaxBackendAnswerBytes = std::size_t{2} << 20;

/// A list that a screen scrolls through: the assessments, the ready-made workouts.
inline constexpr std::size_t kMaxListItems = 500;

/// Every other list: a record's cues, answer values, tags, equipment and sub-assessments, a
/// workout's blocks and a block's exercises, the body segments and each segment's exercises, the
/// body flags, the builder's attributes and equipment.
inline constexpr std::size_t kMaxShortListItems = 100;

/// No limit but the answer's size.
inline constexpr std::size_t kNoItemLimit = std::numeric_limits<std::size_t>::max();

/// How long the lists of one answer may be.
struct ListLimits {
    /// "result" itself, when it is a list.
    std::size_t outer = kMaxShortListItems;
    /// Every list inside "result".
    std::size_t inner = kMaxShortListItems;
};

/// Throws JsonReadError naming the first list longer than its limit ("cues: expected a list of
/// at most 100 items, got 3000"). `result` has passed the parser's depth limit, so the walk is
/// shallow; it is linear in the tree.
void checkListLengths(const nlohmann::ordered_json& result, ListLimits limits);

}  // namespace kinora
