/*
 * Checks the text shown for an error: the prefix and message up to a byte limit, with an ellipsis
 * where it was cut.
 */
#include "core/error/shown_error_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error/backend_error.h"

namespace kinora {
namespace {

TEST(ShownErrorText, KeepsATextThatFitsAndCutsALongerOneOnACharacterBoundary) {
    const std::string prefix = "Exception: ";
    const std::size_t room = kShownErrorTextBytes - prefix.size();
    struct Case {
        const char* what;
        std::string message;
        std::string shown;
    };
    // The ellipsis comes on top of the cap. In the last case only the first of the letter's two
    // bytes would fit, so the whole letter is dropped.
    const std::vector<Case> cases = {
        {"short", "offline", prefix + "offline"},
        {"exactly the cap", std::string(room, 'a'), prefix + std::string(room, 'a')},
        {"one byte over", std::string(room + 1, 'a'), prefix + std::string(room, 'a') + "\u2026"},
        {"a two-byte letter across the cap", std::string(room - 1, 'a') + "\u00e9b",
         prefix + std::string(room - 1, 'a') + "\u2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownErrorText(std::make_exception_ptr(BackendError(c.message))), c.shown) << c.what;
    }
    // No exception gives an empty text.
    EXPECT_EQ(shownErrorText(nullptr), "");
}

}  // namespace
}  // namespace kinora
