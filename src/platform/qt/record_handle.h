#pragma once

#include <QVariant>

#include <memory>
#include <optional>

namespace kinora::qt {

/// Carries a C++ record through QML unchanged: a view model hands it out as a property value,
/// QML passes it on to another view model's property, and that one unwraps it. QML never reads
/// inside (it reads the fields from the `toQml` form that view models expose beside it).
template <class T>
struct RecordHandle {
    std::shared_ptr<const T> record;

    static QVariant wrap(T value) {
        return QVariant::fromValue(RecordHandle{std::make_shared<const T>(std::move(value))});
    }
    /// The record inside `value`, or none when it holds no handle of this type.
    static std::optional<T> unwrap(const QVariant& value) {
        if (!value.canConvert<RecordHandle>()) {
            return std::nullopt;
        }
        const auto handle = value.value<RecordHandle>();
        if (!handle.record) {
            return std::nullopt;
        }
        return *handle.record;
    }
    bool operator==(const RecordHandle& other) const {
        return record == other.record || (record && other.record && *record == *other.record);
    }
};

}  // namespace kinora::qt
