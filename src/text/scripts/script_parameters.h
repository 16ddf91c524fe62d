// How a script's parameter takes its argument from markup. Each answers nothing for an argument
// that it cannot take, and the script is then not called:
//
// - a number (double, int or an enum) takes a number, or true and false as 1 and 0; an int rounds a
//   fraction up, as the commands do, and an enum takes only the numbers of its values;
// - a bool takes true and false, or a number, which counts as true above 0.5;
// - a text takes a text, or a number written as markup writes it;
// - a class, sound or sprite takes its name, or -1 for none; a class also takes its number as the
//   flags hold it, a sound or sprite its place in the catalog;
// - a colour takes its name, or its value as a number;
// - a StoredValue takes a number or a text and keeps its kind.
//
// A layer whose scripts take another kind specialises ScriptParameter for it beside its rows.
#pragma once

#include <concepts>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/scene/class_info.h"
#include "platform/storage/encoding.h"
#include "text/markup/markup_value.h"

template <class T>
struct ScriptParameter;

/// The numbers of an enum that scripts may pass: each layer gives them for its own enums, mostly as
/// the range from one value to another:
///
///   template <>
///   struct ScriptEnum<Notify> : ScriptEnumRange<Notify::nobody, Notify::enemies> {};
template <class Enum>
struct ScriptEnum;

template <auto first_value, auto last_value>
struct ScriptEnumRange {
  static constexpr int first = static_cast<int>(first_value);
  static constexpr int last = static_cast<int>(last_value);
};

std::optional<double> script_number(const Arguments& arguments, std::size_t index);
std::optional<int> script_whole(const Arguments& arguments, std::size_t index);

template <>
struct ScriptParameter<double> {
  static std::optional<double> take(const Arguments& arguments, std::size_t index) {
    return script_number(arguments, index);
  }
};

template <>
struct ScriptParameter<int> {
  static std::optional<int> take(const Arguments& arguments, std::size_t index) {
    return script_whole(arguments, index);
  }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct ScriptParameter<Enum> {
  static std::optional<Enum> take(const Arguments& arguments, std::size_t index) {
    const auto number = script_whole(arguments, index);
    if (!number || *number < ScriptEnum<Enum>::first || *number > ScriptEnum<Enum>::last) {
      return std::nullopt;
    }
    return static_cast<Enum>(*number);
  }
};

template <>
struct ScriptParameter<bool> {
  static std::optional<bool> take(const Arguments& arguments, std::size_t index);
};

template <>
struct ScriptParameter<std::string> {
  static std::optional<std::string> take(const Arguments& arguments, std::size_t index);
};

template <>
struct ScriptParameter<Color> {
  static std::optional<Color> take(const Arguments& arguments, std::size_t index);
};

template <>
struct ScriptParameter<StoredValue> {
  static std::optional<StoredValue> take(const Arguments& arguments, std::size_t index);
};

template <>
struct ScriptParameter<ClassRef> {
  static std::optional<ClassRef> take(const Arguments& arguments, std::size_t index);
};

template <>
struct ScriptParameter<Sound> {
  static std::optional<Sound> take(const Arguments& arguments, std::size_t index);
};

template <>
struct ScriptParameter<Sprite> {
  static std::optional<Sprite> take(const Arguments& arguments, std::size_t index);
};
