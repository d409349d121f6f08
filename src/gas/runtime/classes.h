#pragma once

namespace GAS::Runtime {

/// Lets content name the ability system's component, assets, tasks, catchers and cues.
void RegisterGasRuntimeClasses();

} // namespace GAS::Runtime
