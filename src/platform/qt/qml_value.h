/*
 * Converts core values to QVariant with one recursive template: toQml picks its branch by the
 * static type and calls itself for the contents of optionals, lists, string maps and records, so
 * nested values need no code of their own. The traits in detail recognise the containers. A type
 * that fits no branch and is no Record stops the build.
 */
#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/record/date_time.h"
#include "core/record/enum_names.h"
#include "core/record/record.h"

namespace kinora::qt {

/// Turns a value of the core (records included) into what QML reads: records become maps keyed by
/// field name, lists become lists, absent optionals null, enums their names.
template <class T>
QVariant toQml(const T& value);

namespace detail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};
template <class T>
struct IsStringMap : std::false_type {};
// Only maps with std::string keys match, since the keys of a QVariantMap are strings.
template <class V>
struct IsStringMap<std::map<std::string, V>> : std::true_type {};
}  // namespace detail

template <class T>
QVariant toQml(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return QString::fromStdString(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        // bool is an integral type too, so it has to be tested before the integers, or true would
        // reach QML as 1.
        return value;
    } else if constexpr (std::is_integral_v<T>) {
        return QVariant::fromValue(static_cast<qint64>(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<double>(value);
    } else if constexpr (std::is_enum_v<T>) {
        return QString::fromStdString(std::string(enumName(value)));
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return QString::fromStdString(value.toIso8601());
    } else if constexpr (std::is_same_v<T, nlohmann::ordered_json>) {
        // QJsonDocument takes an object or an array at the top, so the value is wrapped and
        // unwrapped again: 5 becomes "[5]", and element 0 gives 5 back.
        return QJsonDocument::fromJson(QByteArray::fromStdString("[" + value.dump() + "]"))
            .array()
            .at(0)
            .toVariant();
    } else if constexpr (detail::IsOptional<T>::value) {
        // fromValue(nullptr) reaches QML as null; a default QVariant would read as undefined.
        return value ? toQml(*value) : QVariant::fromValue(nullptr);
    } else if constexpr (detail::IsVector<T>::value) {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(value.size()));
        for (const auto& element : value) {
            list.push_back(toQml(element));
        }
        return list;
    } else if constexpr (detail::IsStringMap<T>::value) {
        QVariantMap map;
        for (const auto& [key, element] : value) {
            map.insert(QString::fromStdString(key), toQml(element));
        }
        return map;
    } else {
        static_assert(Record<T>, "no QML form for this type");
        QVariantMap map;
        forEachField(value, [&map](std::string_view name, std::string_view, const auto& member) {
            // A string_view need not end in a null character, so the length is passed along.
            map.insert(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())),
                       toQml(member));
        });
        return map;
    }
}

}  // namespace kinora::qt
