#include "utils/text_helpers.h"

#include <optional>

#include "core/json/utf8.h"
#include "utils/letter_case.h"

namespace kinora {
namespace {

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kFinalSigma = 0x03C2;

/// Whether the character at byte `at` is a letter with another case (false at the end of the text).
bool otherCaseAt(std::string_view text, std::size_t at) {
    const std::optional<Utf8Char> c = utf8CharAt(text, at);
    return c && hasOtherCase(c->codePoint);
}

}  // namespace

// Independent of the C locale. A byte that does not begin a well-formed UTF-8 sequence is kept
// as it is and counts as a character.
std::string toCapitalized(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool afterLetter = false;
    for (std::size_t at = 0; at < text.size();) {
        const std::optional<Utf8Char> c = utf8CharAt(text, at);
        if (!c) {
            result += text[at++];
            afterLetter = false;
            continue;
        }
        const bool first = at == 0;
        at += c->length;
        char32_t shown = first ? toUpperLetter(c->codePoint) : toLowerLetter(c->codePoint);
        // Greek writes a sigma that ends a word as ς.
        if (!first && c->codePoint == kCapitalSigma && afterLetter && !otherCaseAt(text, at)) {
            shown = kFinalSigma;
        }
        appendUtf8(result, shown);
        afterLetter = hasOtherCase(c->codePoint);
    }
    return result;
}

std::string toTitleCase(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // One blank stands for the whole run, and the search jumps to the next word. A trailing
        // run has no next word, so npos ends the loop.
        if (text[i] == ' ') {
            result += ' ';
            i = text.find_first_not_of(' ', i);
            if (i == std::string_view::npos) {
                break;
            }
            continue;
        }
        std::size_t end = text.find(' ', i);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        result += toCapitalized(text.substr(i, end - i));
        i = end;
    }
    return result;
}

std::string toTotalMinutesFormat(std::int64_t seconds) { return std::to_string(seconds / 60); }

std::string addBreakLinesToList(const std::vector<std::string>& items, const Translate& translation) {
    if (items.empty()) {
        return translation("TextHelpers", KINORA_TR_NOOP("TextHelpers", "None"));
    }
    std::string result = items.front();
    for (std::size_t i = 1; i < items.size(); ++i) {
        result += '\n';
        result += items[i];
    }
    return result;
}

std::vector<std::string> controlledSplit(std::string_view text) {
    const std::size_t at = text.find(kSideMarker);
    if (at == std::string_view::npos) {
        return {std::string(text)};
    }
    // Callers tell the cases apart by size: three parts when a marker was found, one when not.
    return {std::string(text.substr(0, at)), std::string(kSideMarker),
            std::string(text.substr(at + kSideMarker.size()))};
}

std::vector<TextRun> generateListText(std::string_view side, bool bilateral, std::string_view text,
                                      const Translate& translation) {
    std::vector<TextRun> runs;
    const auto addSide = [&] {
        runs.push_back({" " + std::string(side), true});
        runs.push_back({" " + translation("TextHelpers", KINORA_TR_NOOP("TextHelpers", "Side")), false});
    };
    if (text.find(kSideMarker) == std::string_view::npos) {
        runs.push_back({std::string(text), false});
        if (bilateral) {
            addSide();
        }
        return runs;
    }
    // Split at the first marker again and again, so every marker becomes the side runs and the
    // text between two markers is shown rather than swallowed with the remainder.
    std::string rest(text);
    while (true) {
        const std::vector<std::string> parts = controlledSplit(rest);
        if (!parts.front().empty()) {
            runs.push_back({parts.front(), false});
        }
        if (parts.size() == 1) {
            break;
        }
        addSide();
        rest = parts.back();
        if (rest.empty()) {
            break;
        }
    }
    return runs;
}

}  // namespace kinora
