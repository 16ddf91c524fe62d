#pragma once

#include <cstdint>
#include <string_view>

/// A positive number that depends on nothing but the name, so saved files can hold it. Changing
/// this function breaks every save.
constexpr int stable_number(std::string_view name) {
  std::uint32_t hash = 2166136261U;  // FNV-1a
  for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
  return static_cast<int>(hash % 0x7FFFFFFFU) + 1;
}
