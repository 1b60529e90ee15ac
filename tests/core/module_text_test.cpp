// The module's texts that the Qt-free code assembles: placeholders filled in, and every text
// asked of the translation in the context its catalogue entry has.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/offline/offline_readiness.h"
#include "core/text/module_text.h"
#include "utils/text_helpers.h"

namespace kinora {
namespace {

TEST(ModuleText, PlaceholdersTakeTheirArgumentsInAnyOrder) {
    // The pattern is filled in one pass: the argument "%2" put in for %1 stays as it is and is not
    // replaced in turn. A placeholder without an argument and a bare % remain in the text, and the
    // same placeholder may be used twice.
    const struct {
        const char* pattern;
        std::initializer_list<std::string_view> arguments;
        const char* expected;
    } cases[] = {
        {"Move %1 of %2", {"3", "9"}, "Move 3 of 9"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"ab"}, "abab"},
        {"%3 has no argument", {"a"}, "%3 has no argument"},
        {"100% sure, %1", {"x"}, "100% sure, x"},
        {"ends in %", {}, "ends in %"},
        {"%1 keeps %2", {"%2", "b"}, "%2 keeps b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(withArguments(c.pattern, c.arguments), c.expected) << c.pattern;
    }
}

// A translation that shows what it was asked: "<context|source>".
std::string shownAsAsked(const char* context, const char* source) {
    return std::string("<") + context + "|" + source + ">";
}

TEST(ModuleText, AssembledTextsAskTheTranslationForTheirPatternsAndFillThemIn) {
    // A full count gives "Ready offline" even though finished is not set. Below that, finished
    // decides between "Getting ready" and "Not all ready". Equipment names come back without the
    // angle brackets because they are data and are not translated; only the word for an empty list
    // is.
    const struct {
        const char* what;
        std::string text;
        const char* expected;
    } cases[] = {
        {"ready", offlineReadinessText({.ready = 9, .total = 9}, shownAsAsked), "<OfflineReadiness|Ready offline>"},
        {"fetching", offlineReadinessText({.ready = 4, .total = 9}, shownAsAsked),
         "<OfflineReadiness|Getting ready offline · 4 of 9>"},
        {"short", offlineReadinessText({.ready = 4, .total = 9, .finished = true}, shownAsAsked),
         "<OfflineReadiness|Not all ready offline · 4 of 9>"},
        {"the count in words", offlineReadinessDescription({.ready = 4, .total = 9}, shownAsAsked),
         "<OfflineReadiness|4 of 9 ready>"},
        {"no equipment", addBreakLinesToList({}, shownAsAsked), "<TextHelpers|None>"},
        {"the backend's equipment", addBreakLinesToList({"Band", "Mat"}, shownAsAsked), "Band\nMat"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, c.expected) << c.what;
    }
    // The space stands outside the brackets: it is added by the code and is not part of the text
    // to translate. A translator therefore never sees it, and the catalogue entry has to be plain
    // "Side".
    EXPECT_EQ(generateListText("Left", true, "Balance", shownAsAsked).back().text, " <TextHelpers|Side>");
}

}  // namespace
}  // namespace kinora
