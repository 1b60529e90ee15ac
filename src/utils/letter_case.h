#pragma once

namespace kinora {

/// The upper and lower case of a letter of the scripts that names from the backend are written in:
/// Latin (Basic to Extended-B, Extended Additional, fullwidth), Greek (with Coptic and the
/// polytonic letters), Cyrillic (with its supplement) and Armenian. One letter maps to one letter
/// (ß stays ß in upper case); every other character is its own upper and lower case.
char32_t toUpperLetter(char32_t c);
char32_t toLowerLetter(char32_t c);

/// Whether `c` is a letter whose upper or lower case is another letter (not ß, whose upper case
/// is two letters).
bool hasOtherCase(char32_t c);

}  // namespace kinora
