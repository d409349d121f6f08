#include "gas/general/json_data.h"

#include "engine/core/log.h"
#include "engine/scene/class_registry.h"

namespace GAS::General {
namespace {

struct AuthoredRecord {
    std::string Type;
    Engine::DataNode Data;
    DESCRIBE_FIELDS(Type, Data)
};

void Check(const AuthoredRecord& record, const Engine::DataNode& node, bool (*fits)(const Engine::Object&))
{
    const Engine::ClassInfo* info = Engine::ClassRegistry::Find(record.Type);
    if (!info)
        node.Fail("'" + record.Type + "' is no known class");
    const auto object = info->Create();
    if (!fits(*object))
        node.Fail("'" + record.Type + "' is of another kind than this place takes");
    info->Read(*object, record.Data.IsScalar() ? Engine::DataNode::ParseJson(record.Data.AsText()) : record.Data, {});
}

} // namespace

JsonData JsonData::Read(const Engine::DataNode& node, const Engine::ReadContext& context, KindTest fits)
{
    const auto record = Engine::FromData<AuthoredRecord>(node, context);
    if (!record.Type.empty())
        Engine::Guard("[QX] " + node.Origin(), [&] { Check(record, node, fits); });

    if (record.Data.IsNull())
        return {record.Type, {}};
    return {record.Type, record.Data.IsScalar() ? record.Data.AsText() : record.Data.ToJson()};
}

std::unique_ptr<Engine::Object> JsonData::BuildObject() const
{
    const Engine::ClassInfo* info = Engine::ClassRegistry::Find(Type);
    if (!info)
        return nullptr;
    auto object = info->Create();
    if (!Data.empty())
        Engine::Guard("[QX] " + Type,
                      [&] { info->Read(*object, Engine::DataNode::ParseJson(Data), {.IsLenient = true}); });
    return object;
}

} // namespace GAS::General
