#pragma once

// Records: immutable values declared once, with everything else derived from the declaration.
//
//     struct Equipment {
//         std::int64_t id = 0;
//         std::string label{};
//         std::optional<std::string> image{};
//
//         KINORA_RECORD(Equipment,
//             (id, "id", required),
//             (label, "label", required),
//             (image, "image"))
//     };
//
// Each entry is (member, "json_key", options...). Options: `required` (absent or null fails the
// reading) and at most one converter type with static fromJson/toJson (e.g. JsonStringToInt).
// A field without `required` reads absent and null as the member's default initialiser.
// Give every member an initialiser (`{}` at least): designated initialisation that leaves members
// out (`Equipment{.id = 1}`) then stays free of missing-initialiser warnings.
//
// The declaration gives: operator== (field-wise), operator<< (the text form), and through the
// free functions of the kit: kinora::toText, kinora::hashOf and std::hash, kinora::fromJson,
// kinora::toJson, kinora::copyWith, kinora::forEachField, kinora::recordName.

#include <cstddef>
#include <functional>
#include <ostream>
#include <string_view>
#include <tuple>

#include "core/json/json_read_error.h"
#include "core/record/date_time.h"
#include "core/record/enum_names.h"
#include "core/record/json_read.h"
#include "core/record/json_write.h"
#include "core/record/record_fields.h"
#include "core/record/value_hash.h"
#include "core/record/value_text.h"

// Applies `macro(data, entry)` to each entry, comma-separated (up to 256 entries).
#define KINORA_DETAIL_PARENS ()
#define KINORA_DETAIL_EXPAND(...) \
    KINORA_DETAIL_EXPAND4(        \
        KINORA_DETAIL_EXPAND4(KINORA_DETAIL_EXPAND4(KINORA_DETAIL_EXPAND4(__VA_ARGS__))))
#define KINORA_DETAIL_EXPAND4(...) \
    KINORA_DETAIL_EXPAND3(         \
        KINORA_DETAIL_EXPAND3(KINORA_DETAIL_EXPAND3(KINORA_DETAIL_EXPAND3(__VA_ARGS__))))
#define KINORA_DETAIL_EXPAND3(...) \
    KINORA_DETAIL_EXPAND2(         \
        KINORA_DETAIL_EXPAND2(KINORA_DETAIL_EXPAND2(KINORA_DETAIL_EXPAND2(__VA_ARGS__))))
#define KINORA_DETAIL_EXPAND2(...) \
    KINORA_DETAIL_EXPAND1(         \
        KINORA_DETAIL_EXPAND1(KINORA_DETAIL_EXPAND1(KINORA_DETAIL_EXPAND1(__VA_ARGS__))))
#define KINORA_DETAIL_EXPAND1(...) __VA_ARGS__
#define KINORA_DETAIL_FOR_EACH(macro, data, ...) \
    __VA_OPT__(KINORA_DETAIL_EXPAND(KINORA_DETAIL_FOR_EACH_STEP(macro, data, __VA_ARGS__)))
#define KINORA_DETAIL_FOR_EACH_STEP(macro, data, entry, ...) \
    macro(data, entry)                                       \
        __VA_OPT__(, KINORA_DETAIL_FOR_EACH_AGAIN KINORA_DETAIL_PARENS(macro, data, __VA_ARGS__))
#define KINORA_DETAIL_FOR_EACH_AGAIN() KINORA_DETAIL_FOR_EACH_STEP

// (member, "key", options...) -> the field descriptor.
#define KINORA_DETAIL_UNWRAP(...) __VA_ARGS__
#define KINORA_DETAIL_FIELD(Name, entry) KINORA_DETAIL_FIELD_APPLY(Name, KINORA_DETAIL_UNWRAP entry)
#define KINORA_DETAIL_FIELD_APPLY(...) KINORA_DETAIL_FIELD_MAKE(__VA_ARGS__)
#define KINORA_DETAIL_FIELD_MAKE(Name, member, key, ...) \
    ::kinora::detail::makeField<Name __VA_OPT__(, ) __VA_ARGS__>(&Name::member, #member, key)

/// Declares the struct it is placed in as a record (see the top of this file). Place it last in
/// the struct body, in a public section. Its operator<< may go unused: a record local to one
/// source file need not be printed there.
#define KINORA_RECORD(Name, ...)                                                                \
    bool operator==(const Name&) const = default;                                               \
    static constexpr std::string_view kinoraRecordName() {                                      \
        return #Name;                                                                           \
    }                                                                                           \
    static constexpr auto kinoraRecordFields() {                                                \
        using namespace ::kinora;                                                               \
        return std::make_tuple(KINORA_DETAIL_FOR_EACH(KINORA_DETAIL_FIELD, Name, __VA_ARGS__)); \
    }                                                                                           \
    [[maybe_unused]] friend std::ostream& operator<<(std::ostream& os, const Name& record) {    \
        return os << ::kinora::toText(record);                                                  \
    }

/// Records hash with kinora::hashOf, so they serve as keys of unordered containers.
template <kinora::Record T>
struct std::hash<T> {
    std::size_t operator()(const T& value) const { return kinora::hashOf(value); }
};
