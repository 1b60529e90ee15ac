/*
 * Supplies source text and fills its placeholders in one pass, so a %1 inside an argument is not
 * expanded again.
 */
#include "core/text/module_text.h"

#include <vector>

namespace kinora {

std::string untranslated(const char* /*context*/, const char* source) {
    return source;
}

std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments) {
    const std::vector<std::string_view> given(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // With two arguments, %2 takes index 1; %3, %0 and a trailing % stay, and %12 reads as %1
        // then "2".
        if (pattern[i] == '%' && next >= '1' && next <= '9' &&
            static_cast<std::size_t>(next - '1') < given.size()) {
            text += given[static_cast<std::size_t>(next - '1')];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace kinora
