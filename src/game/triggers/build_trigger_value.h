#pragma once

namespace cfg::data {
struct Build;
}

/// An edit that a technology makes to a building's rule: `Value` is added to the cell [X, Y] or [X, Y, Z] of the
/// trigger at position `Index` of the row's list.
struct BuildTriggerValue {
    const cfg::data::Build* Build = nullptr;
    int Index = 0;
    int X = 0;
    int Y = 0;
    int Z = 0;
    float Value = 0;
};
