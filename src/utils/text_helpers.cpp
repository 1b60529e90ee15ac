/*
 * Small text functions for labels and assessment questions, built on plain byte strings.
 * toTitleCase passes each word to toCapitalized, and generateListText calls controlledSplit
 * repeatedly to swap side markers for styled runs. They share no state.
 */
#include "utils/text_helpers.h"

namespace kinora {
namespace {

// ASCII only, and independent of the C locale; other bytes are returned as they are.
char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::string toCapitalized(std::string_view text) {
    std::string result(text);
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = i == 0 ? asciiUpper(result[i]) : asciiLower(result[i]);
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

std::string addBreakLinesToList(const std::vector<std::string>& items) {
    if (items.empty()) {
        return "None";
    }
    // The first item goes in without a separator, so each later one can put its line break in
    // front.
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

std::vector<TextRun> generateListText(std::string_view side, bool bilateral, std::string_view text) {
    std::vector<TextRun> runs;
    const auto addSide = [&] {
        runs.push_back({" " + std::string(side), true});
        runs.push_back({" Side", false});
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
    // With side "Left", "Raise{side}, hold{side}" gives "Raise", " Left", " Side", ", hold", "
    // Left", " Side". Each pass removes at least one marker from the rest, so the loop ends.
    while (true) {
        const std::vector<std::string> parts = controlledSplit(rest);
        if (!parts.front().empty()) {
            runs.push_back({parts.front(), false});
        }
        // A single part means no marker is left, and the remaining text has just been added.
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
