#pragma once

namespace GAS::General {

/// Base of pooled objects that are marked while they are out of the pool, so that recycling one twice does no harm.
struct IPool {
    bool IsFromPool = false;
};

} // namespace GAS::General
