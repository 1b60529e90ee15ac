#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "core/record/value_text.h"

namespace kinora {

/// The text form of one case of a closed set of states: the family's name, a point and the case's
/// record text ("WorkoutSessionState.showPhase(seconds: 5, …)").
template <class... Cases>
std::string sealedCaseText(std::string_view family, const std::variant<Cases...>& value) {
    return std::visit([family](const auto& current) { return std::string(family) + "." + toText(current); },
                      value);
}

}  // namespace kinora
