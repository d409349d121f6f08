#pragma once

#include "engine/core/errors.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// States, in the public part of a class, the fields that data fills; reading, writing and checking follow from the
/// list. A derived class without fields of its own inherits it. `T::VisitFields(object, visit)` calls
/// `visit(name, field)` for each, in order.
#define DESCRIBE_FIELDS(...)                                                                                           \
    template <class Self, class Visitor>                                                                               \
    static void VisitFields([[maybe_unused]] Self& self, [[maybe_unused]] Visitor&& visit)                             \
    {                                                                                                                  \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__)                                                               \
    }

/// The same for a class whose base has fields too; those come first.
#define DESCRIBE_DERIVED(Base, ...)                                                                                    \
    template <class Self, class Visitor>                                                                               \
    static void VisitFields(Self& self, Visitor&& visit)                                                               \
    {                                                                                                                  \
        Base::VisitFields(static_cast<std::conditional_t<std::is_const_v<Self>, const Base&, Base&>>(self), visit);    \
        ENGINE_FOR_EACH(ENGINE_VISIT_FIELD, __VA_ARGS__)                                                               \
    }

/// States the member names of an enumeration, after it and in its namespace.
#define DESCRIBE_ENUM(Enum, ...) constexpr ENGINE_ENUM_MEMBERS(Enum, __VA_ARGS__)
/// The same inside the class that holds the enumeration.
#define DESCRIBE_NESTED_ENUM(Enum, ...) friend constexpr ENGINE_ENUM_MEMBERS(Enum, __VA_ARGS__)

#define ENGINE_ENUM_MEMBERS(Enum, ...)                                                                                 \
    auto DescribeEnum(Enum)                                                                                            \
    {                                                                                                                  \
        using Described = Enum;                                                                                        \
        return std::to_array<std::pair<std::string_view, Enum>>({ENGINE_FOR_EACH(ENGINE_ENUM_MEMBER, __VA_ARGS__)});   \
    }
#define ENGINE_ENUM_MEMBER(name) {#name, Described::name},
#define ENGINE_VISIT_FIELD(name) visit(std::string_view(#name), self.name);

// Each rescan expands one more item; these give 85.
#define ENGINE_FOR_EACH(macro, ...) __VA_OPT__(ENGINE_SCAN_3(ENGINE_EACH(macro, __VA_ARGS__)))
#define ENGINE_EACH(macro, first, ...) macro(first) __VA_OPT__(ENGINE_EACH_LATER ENGINE_CALL(macro, __VA_ARGS__))
#define ENGINE_EACH_LATER() ENGINE_EACH
#define ENGINE_CALL ()
#define ENGINE_SCAN_3(...) ENGINE_SCAN_2(ENGINE_SCAN_2(ENGINE_SCAN_2(ENGINE_SCAN_2(__VA_ARGS__))))
#define ENGINE_SCAN_2(...) ENGINE_SCAN_1(ENGINE_SCAN_1(ENGINE_SCAN_1(ENGINE_SCAN_1(__VA_ARGS__))))
#define ENGINE_SCAN_1(...) ENGINE_SCAN_0(ENGINE_SCAN_0(ENGINE_SCAN_0(ENGINE_SCAN_0(__VA_ARGS__))))
#define ENGINE_SCAN_0(...) __VA_ARGS__

namespace Engine {

namespace Detail {

struct IgnoreField {
    void operator()(std::string_view, const auto&) const {}
};

} // namespace Detail

template <class T>
concept Described = requires(T& object) { T::VisitFields(object, Detail::IgnoreField()); };

template <class T>
concept DescribedEnum = std::is_enum_v<T> && requires { DescribeEnum(T()); };

/// The pairs of name and value, in the order stated.
template <DescribedEnum Enum>
inline constexpr auto EnumMembers = DescribeEnum(Enum());

/// The member's name, or the number when the value has none.
template <DescribedEnum Enum>
std::string EnumName(Enum value)
{
    for (const auto& [name, member] : EnumMembers<Enum>) {
        if (member == value)
            return std::string(name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <DescribedEnum Enum>
constexpr std::optional<Enum> TryParseEnum(std::string_view text)
{
    for (const auto& [name, member] : EnumMembers<Enum>) {
        if (name == text)
            return member;
    }
    return std::nullopt;
}

/// Throws `ArgumentError`.
template <DescribedEnum Enum>
Enum ParseEnum(std::string_view text)
{
    if (const auto value = TryParseEnum<Enum>(text))
        return *value;
    throw ArgumentError("'" + std::string(text) + "' is no member of the enumeration");
}

} // namespace Engine
