#pragma once

#include "gas/runtime/timeline/target_catcher.h"

namespace GAS::TargetCatcher {

/// Catches the fighter that the owner is after.
class TC_CTargetCatcher final : public Runtime::TargetCatcherBase {
public:
    void CatchTargetsNonAlloc(Handle<Runtime::AbilitySystemComponent> mainTarget, Targets& results) override;
};

} // namespace GAS::TargetCatcher
