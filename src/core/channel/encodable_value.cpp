#include "core/channel/encodable_value.h"

namespace kinora {

std::optional<std::int64_t> EncodableValue::integer() const {
    if (const auto* narrow = getIf<std::int32_t>()) {
        return *narrow;
    }
    if (const auto* wide = getIf<std::int64_t>()) {
        return *wide;
    }
    return std::nullopt;
}

const EncodableValue* EncodableValue::find(const EncodableValue& key) const {
    const auto* map = getIf<EncodableMap>();
    if (map == nullptr) {
        return nullptr;
    }
    for (const auto& [k, v] : *map) {
        if (k == key) {
            return &v;
        }
    }
    return nullptr;
}

bool operator==(const EncodableValue& a, const EncodableValue& b) {
    if (a.isInteger() && b.isInteger()) {
        return a.integer() == b.integer();
    }
    // Same alternative, then the alternative's own equality (element-wise for lists and maps,
    // IEEE comparison for floating-point numbers).
    return a.value_ == b.value_;
}

}  // namespace kinora
