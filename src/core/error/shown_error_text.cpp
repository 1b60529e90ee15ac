/*
 * Shortens errorText's result for display: 300 bytes pass unchanged, while 301 are cut and get an
 * ellipsis.
 */
#include "core/error/shown_error_text.h"

#include "core/error/error_text.h"
#include "core/json/utf8.h"

namespace kinora {

std::string shownErrorText(const std::exception_ptr& error) {
    std::string text = errorText(error);
    if (text.size() <= kShownErrorTextBytes) {
        return text;
    }
    return std::string(utf8Prefix(text, kShownErrorTextBytes)) + "\u2026";
}

}  // namespace kinora
