#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

/// Marks a text of the Qt-free code for the module's catalogue and gives it back unchanged; the
/// catalogue's scan reads it as QT_TRANSLATE_NOOP. The view model that shows the text translates
/// it in the same context.
#define KINORA_TR_NOOP(context, text) text

namespace kinora {

/// Translates a marked text of `context` (the source text, placeholders %1 … %9 included).
using Translate = std::function<std::string(const char* context, const char* source)>;

/// The source text itself: the module's English.
std::string untranslated(const char* context, const char* source);

/// `pattern` with each %1 … %9 replaced by that argument; a placeholder without one stays.
std::string withArguments(std::string_view pattern,
                          std::initializer_list<std::string_view> arguments);

}  // namespace kinora
