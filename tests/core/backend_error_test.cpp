/*
 * Checks that a backend error keeps its bare message apart from the prefixed text that what(),
 * toText() and stream output share.
 */
#include "core/error/backend_error.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kinora {
namespace {

TEST(BackendError, CarriesItsMessageAndPrefixesItsText) {
    const BackendError error("Not found");
    EXPECT_EQ(error.message(), "Not found");
    EXPECT_STREQ(error.what(), "Exception: Not found");
    EXPECT_EQ(error.toText(), "Exception: Not found");
    std::ostringstream printed;
    printed << error;
    EXPECT_EQ(printed.str(), "Exception: Not found");

    // Throwing copies the error, and the catch sees only the standard base, so the text must
    // survive both.
    try {
        throw error;
    } catch (const std::exception& caught) {
        EXPECT_STREQ(caught.what(), "Exception: Not found");
    }
}

}  // namespace
}  // namespace kinora
