// The core's own case table, held against Qt's Unicode character data.

#include "utils/letter_case.h"

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kinora {
namespace {

TEST(LetterCase, EveryLetterOfTheCoveredBlocksMapsAsUnicodeSays) {
    const struct {
        char32_t first;
        char32_t last;
    } blocks[] = {
        {0x0000, 0x024F},  // Basic Latin, Latin-1 Supplement, Latin Extended-A and -B
        {0x0370, 0x03FF},  // Greek and Coptic
        {0x0400, 0x052F},  // Cyrillic and Cyrillic Supplement
        {0x0530, 0x058F},  // Armenian
        {0x1E00, 0x1EFF},  // Latin Extended Additional
        {0x1F00, 0x1FFF},  // Greek Extended
        {0xFF00, 0xFFEF},  // Halfwidth and Fullwidth Forms
    };
    std::vector<std::string> wrong;
    for (const auto& block : blocks) {
        for (char32_t c = block.first; c <= block.last; ++c) {
            if (toUpperLetter(c) != QChar::toUpper(c) || toLowerLetter(c) != QChar::toLower(c)) {
                wrong.push_back(QString::number(c, 16).toStdString());
            }
        }
    }
    EXPECT_EQ(wrong, std::vector<std::string>{});
}

}  // namespace
}  // namespace kinora
