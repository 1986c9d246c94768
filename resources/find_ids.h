#pragma once

// Control ids of the find window's template.
namespace FindIds {
inline constexpr int kText = 1023;
inline constexpr int kMatchCase = 1024;
} // namespace FindIds
