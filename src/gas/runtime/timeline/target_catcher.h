#pragma once

#include "engine/core/describe.h"
#include "engine/core/handle.h"
#include "gas/runtime/fwd.h"

#include <vector>

namespace GAS::Runtime {

/// Decides who receives the effects that a timeline releases at a mark.
class TargetCatcherBase : public Engine::Object {
public:
    using Targets = std::vector<Handle<AbilitySystemComponent>>;

    Handle<AbilitySystemComponent> Owner;
    DESCRIBE_FIELDS()

    /// The player calls it before every use.
    virtual void Init(Handle<AbilitySystemComponent> owner) { Owner = owner; }
    /// Appends to the results.
    virtual void CatchTargetsNonAlloc(Handle<AbilitySystemComponent> mainTarget, Targets& results) = 0;

    void CatchTargetsNonAllocSafe(Handle<AbilitySystemComponent> mainTarget, Targets& results)
    {
        results.clear();
        CatchTargetsNonAlloc(mainTarget, results);
    }

    Targets CatchTargets(Handle<AbilitySystemComponent> mainTarget)
    {
        Targets results;
        CatchTargetsNonAlloc(mainTarget, results);
        return results;
    }
};

class CatchSelf final : public TargetCatcherBase {
public:
    void CatchTargetsNonAlloc(Handle<AbilitySystemComponent>, Targets& results) override { results.push_back(Owner); }
};

/// Catches the ability's main target, when it has one.
class CatchTarget final : public TargetCatcherBase {
public:
    void CatchTargetsNonAlloc(Handle<AbilitySystemComponent> mainTarget, Targets& results) override
    {
        if (mainTarget)
            results.push_back(mainTarget);
    }
};

} // namespace GAS::Runtime
