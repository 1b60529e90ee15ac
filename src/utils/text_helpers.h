#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/module_text.h"

namespace kinora {

/// UTF-8 text with its first character in upper case and all others in lower case, for every
/// letter that has a case in the scripts of toUpperLetter (a capital sigma that ends a word
/// becomes ς). "" gives "".
std::string toCapitalized(std::string_view text);

/// Runs of blanks (the space character only) reduced to one blank and every blank-separated word
/// capitalised with toCapitalized. A leading or trailing run stays as one blank.
std::string toTitleCase(std::string_view text);

/// Whole minutes (truncated toward zero) as plain decimal text: 59 gives "0", 60 gives "1".
std::string toTotalMinutesFormat(std::int64_t seconds);

/// The items joined by "\n" (none after the last), or "None" (in `translation`'s language) for an
/// empty list.
std::string addBreakLinesToList(const std::vector<std::string>& items,
                                const Translate& translation = untranslated);

/// The marker that stands for the side in a bilateral assessment question.
inline constexpr std::string_view kSideMarker = "{side}";

/// {before, "{side}", after} split at the first side marker (the part after it is kept as it is,
/// further markers included), or {text} when there is no marker.
std::vector<std::string> controlledSplit(std::string_view text);

/// A piece of text that a view shows either plainly or in the style it chose for the side.
struct TextRun {
    std::string text;
    bool styled = false;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// The runs that show a question with its side: wherever the text holds the side marker, the
/// runs " <side>" (styled) and " Side" stand in its place, and the non-empty text between
/// markers is kept as plain runs. Every marker is replaced, so words after a second marker are
/// not lost. Without a marker: the whole text, followed by the two side runs only when
/// `bilateral` is true. "Side" is in `translation`'s language.
std::vector<TextRun> generateListText(std::string_view side, bool bilateral, std::string_view text,
                                      const Translate& translation = untranslated);

/// Whether some element of `first` equals some element of `second`; false if either is empty.
template <typename T>
bool elementsAppearInBothList(const std::vector<T>& first, const std::vector<T>& second) {
    return std::ranges::any_of(first, [&](const T& element) {
        return std::ranges::find(second, element) != second.end();
    });
}

}  // namespace kinora
