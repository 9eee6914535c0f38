#pragma once

#include <cstdint>

namespace studies {

/// The low 32 bits of the flags word of `Create`. A study hands them back with every variable and
/// every call lookup, ORed with the bits below; the host's own bits pass through unchanged.
using DeclFlags = std::uint32_t;

// A variable carries exactly one of these two...
inline constexpr DeclFlags DeclCurrent = 0x1;  ///< Read at the current bar only.
inline constexpr DeclFlags DeclHistory = 0x2;  ///< Also read at bars back.

// ...and exactly one of these two.
inline constexpr DeclFlags DeclBar = 0x10;       ///< May go back when a bar is calculated again.
inline constexpr DeclFlags DeclIntrabar = 0x20;  ///< Must last when a bar is calculated again.

inline constexpr DeclFlags DeclCall = 0x100;   ///< The lookup of a called study.
inline constexpr DeclFlags DeclOnce = 0x1000;  ///< A variable that guards a step made only once.

}  // namespace studies
