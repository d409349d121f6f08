/*
 * Turns table bytes into records, and records into diagnostic text, both driven by the field list
 * that each record type declares. Deserialize hands a fresh record to Read, which visits the
 * fields in declared order and calls itself for nested records and lists until it reaches plain
 * values. Text makes the same walk for ToString. The file holds no field names, so a field list
 * that departs from the file's order misreads the values from there on.
 */
#include "config/tables.h"

#include "engine/core/number_text.h"
#include "engine/core/strings.h"

#include <algorithm>

namespace cfg {
namespace {

/// Every element takes at least a byte, so cutting the count to the bytes left bounds what a damaged file allocates.
int ReadCount(TableBuffer& buffer)
{
    const int count = buffer.ReadSize();
    if (count < 0)
        throw CollectionError("a list has a negative length");
    // With 12 bytes left, a count of 1000 becomes 12.
    return std::min(count, buffer.Size());
}

// Picks the decoding by the exact field type. Strings and maps must be matched before the last
// branch, which treats whatever remains as a resizable list.
template <class T>
void Read(TableBuffer& buffer, T& value)
{
    if constexpr (std::same_as<T, int>) {
        value = buffer.ReadInt();
    } else if constexpr (std::same_as<T, float>) {
        value = buffer.ReadFloat();
    } else if constexpr (std::same_as<T, bool>) {
        value = buffer.ReadBool();
    } else if constexpr (std::same_as<T, std::string>) {
        value = buffer.ReadString();
    } else if constexpr (std::same_as<T, StringMap>) {
        for (int left = ReadCount(buffer); left > 0; --left) {
            // The key needs its own statement: as two arguments of one call, the reads could run
            // in either order and swap key and value.
            const std::string key = buffer.ReadString();
            if (!value.Add(key, buffer.ReadString()))
                ThrowDuplicateKey(key);
        }
    } else if constexpr (Engine::Described<T>) {
        T::VisitFields(value, [&](std::string_view, auto& field) { Read(buffer, field); });
    } else {
        value.resize(ReadCount(buffer));
        for (auto& element : value)
            Read(buffer, element);
    }
}

// A map has no branch of its own: the last one walks it as a list of entries, giving for example
// [a:1,b:2].
template <class T>
std::string Text(const T& value)
{
    if constexpr (std::same_as<T, int>) {
        return std::to_string(value);
    } else if constexpr (std::same_as<T, float>) {
        return Engine::FloatText(value);
    } else if constexpr (std::same_as<T, bool>) {
        return std::string(Engine::BoolText(value));
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else if constexpr (std::same_as<T, StringMap::Entry>) {
        return value.first + ":" + value.second;
    } else if constexpr (Engine::Described<T>) {
        return value.ToString();
    } else {
        StringList elements;
        for (const auto& element : value)
            elements.push_back(Text(element));
        return "[" + Engine::Join(elements, ",") + "]";
    }
}

} // namespace

template <class Self>
Self Record<Self>::Deserialize(TableBuffer& buffer)
{
    Self record;
    Read(buffer, record);
    return record;
}

// Hashes the type's name and keeps 32 bits. The standard promises equal std::hash results only
// within one run, so the id must not be stored in files.
template <class Self>
std::int32_t Record<Self>::GetTypeId() const
{
    return static_cast<std::int32_t>(std::hash<std::string>()(Engine::FullTypeName(typeid(Self))));
}

template <class Self>
std::string Record<Self>::ToString() const
{
    std::string text = "{ ";
    // The cast is valid because each record type derives from Record of itself.
    Self::VisitFields(static_cast<const Self&>(*this), [&](std::string_view name, const auto& field) {
        text += std::string(name) + ":" + Text(field) + ",";
    });
    return text + "}";
}

// The member templates are defined only in this file, so other files link against these
// instantiations. A record type without a line here fails at link time once its operations are
// used.
template class Record<Common::KeyValueInt>;
template class Record<Common::KeyValueFloat>;
template class Record<Common::KeyValueString>;
template class Record<Bean::TPlaceInfo>;
template class Record<Bean::ExchangeItem>;
template class Record<Bean::ExchangeGroupItem>;
template class Record<Bean::WeaponSpec>;
template class Record<Bean::EnemyCreate>;
template class Record<Bean::WaveInfo>;
template class Record<data::Build>;
template class Record<data::Global>;
template class Record<data::Attribute>;
template class Record<data::FoodRecipe>;
template class Record<data::Techs>;
template class Record<data::GlobalGameEffect>;
template class Record<data::Resource>;
template class Record<data::EquipDressInfo>;
template class Record<data::FightRoleInfo>;
template class Record<data::ShiWuValues>;
template class Record<data::EquipAttributeInfo>;
template class Record<data::Levels>;
template class Record<data::Enemy>;
template class Record<data::TAbilityInfo>;
template class Record<data::BuildRecommend>;
template class Record<data::TechsOutsider>;
template class Record<data::GameDifficultys>;
template class Record<data::MSkill>;
template class Record<data::MSkillCard>;
template class Record<data::PostStation>;
template class Record<data::BeginnerTutorial>;
template class Record<data::AchievementInfo>;
template class Record<data::StrengthenSkin>;

} // namespace cfg
