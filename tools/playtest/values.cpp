/*
 * Translates dotted names such as "global.debug" or "flag.2.2" into the game's flags, globals and
 * instance fields, and reads, writes or compares what they stand for. The part before the first
 * dot chooses the kind of value; a word that is not reserved is taken as a class, whose first
 * instance answers. Names that match nothing throw, whereas a known value that is absent for now
 * reads as `none`.
 */
#include "playtest/values.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "core/flags/flags.h"
#include "core/globals.h"
#include "platform/platform.h"
#include "playtest/script_error.h"

namespace {

// Splits at the first dot only: "flag.2.2" gives "flag" and "2.2", which parse_flag splits again
// into type 2 and slot 2.
std::pair<std::string_view, std::string_view> split_at_dot(std::string_view name) {
  const std::size_t dot = name.find('.');
  if (dot == name.npos) throw ScriptError(fmt::format("\"{}\" names no value", name));
  return {name.substr(0, dot), name.substr(dot + 1)};
}

Flag parse_flag(std::string_view type_and_slot) {
  const auto [type, slot] = split_at_dot(type_and_slot);
  return {FlagType{parse_whole_number(type)}, parse_whole_number(slot)};
}

Sound parse_sound(std::string_view name) {
  const Sound sound = find_asset(runtime().assets().sounds, name);
  if (!sound) throw ScriptError(fmt::format("there is no sound \"{}\"", name));
  return sound;
}

// Looks through the family's derived classes too, since a field may be declared in one of them
// alone.
bool family_has_field(const ClassInfo& family, std::string_view name) {
  return std::ranges::any_of(
      all_classes(), [&](ClassRef type) { return type->is_a(family) && type->find_field(name); });
}

/// A numeric global or field; empty while the class has no instance.
NumberRef find_number(std::string_view owner, std::string_view name) {
  Instance* const instance = owner == "global" ? nullptr : all(parse_class(owner)).first();
  // A misspelt field must fail even now, or a check for `none` would pass for ever.
  if (owner != "global" && !instance && family_has_field(parse_class(owner), name)) return {};
  NumberRef number;
  if (instance) number = instance->field(name);
  if (owner == "global") number = find_global(name);
  if (!number) throw ScriptError(fmt::format("{} has no \"{}\"", owner, name));
  return number;
}

// A null result means that the name has to be looked up as a number instead.
std::string* find_text(std::string_view owner, std::string_view name) {
  return owner == "global" ? find_global_text(name) : nullptr;
}

}  // namespace

StoredValue parse_value(std::string_view text) {
  if (const auto number = parse_number(text)) return *number;
  return std::string(text);
}

std::string format_value(const StoredValue& value) {
  const double* number = std::get_if<double>(&value);
  return number ? format_number(*number) : std::get<std::string>(value);
}

// 3.5 differs from its rounded value and is refused.
int parse_whole_number(std::string_view text) {
  const auto number = parse_number(text);
  if (!number || *number != round_to_int(*number)) {
    throw ScriptError(fmt::format("\"{}\" is not a whole number", text));
  }
  return round_to_int(*number);
}

const ClassInfo& parse_class(std::string_view name) {
  const ClassRef type = find_class(name);
  if (!type) throw ScriptError(fmt::format("there is no class \"{}\"", name));
  return *type;
}

// A text has no order, so `none < 5` and `none >= 5` are both false, while `none != 5` is true.
bool compare(const StoredValue& left, std::string_view comparison, const StoredValue& right) {
  const double* a = std::get_if<double>(&left);
  const double* b = std::get_if<double>(&right);
  const bool ordered = a && b;
  // Numbers that are nearly equal count as equal, and the order tests below respect that: of <, ==
  // and >, two ordinary numbers satisfy just one.
  const bool equal = ordered ? nearly_equal(*a, *b) : left == right;
  if (comparison == "==") return equal;
  if (comparison == "!=") return !equal;
  if (comparison == "<") return ordered && *a < *b && !equal;
  if (comparison == ">") return ordered && *a > *b && !equal;
  if (comparison == "<=") return ordered && (*a < *b || equal);
  if (comparison == ">=") return ordered && (*a > *b || equal);
  throw ScriptError(fmt::format("\"{}\" is not a comparison", comparison));
}

StoredValue read_value(std::string_view name) {
  if (name == "room") return std::string(scene().room().name);
  const auto [owner, member] = split_at_dot(name);
  if (owner == "count") return static_cast<double>(all(parse_class(member)).count());
  if (owner == "playing") return audio().is_playing(parse_sound(member)) ? 1.0 : 0.0;
  if (owner == "flag") {
    // A flag that is not stored reads as `none`, not as 0.
    const StoredValue* stored = Flag_Find(parse_flag(member));
    return stored ? *stored : no_value;
  }
  if (const std::string* text = find_text(owner, member)) return *text;
  const NumberRef number = find_number(owner, member);
  return number ? number.get() : no_value;
}

// The order of the cases matters. A flag takes a number or a text, and a text global takes the
// words as they stand, so "5" stays a text there; whatever remains must be a number.
void write_value(std::string_view name, std::string_view text) {
  const auto [owner, member] = split_at_dot(name);
  const auto number = parse_number(text);
  if (owner == "flag") {
    number ? Flag_Set(parse_flag(member), *number) : Flag_SetText(parse_flag(member), text);
  } else if (std::string* variable = find_text(owner, member)) {
    *variable = text;
  } else if (!number) {
    throw ScriptError(fmt::format("\"{}\" is not a number", text));
  } else if (const NumberRef field = find_number(owner, member)) {
    // An empty reference means that the field exists but no instance does. Reading gives `none`
    // then, but a write has nowhere to go and fails.
    field.set(*number);
  } else {
    throw ScriptError(fmt::format("there is no instance of {}", owner));
  }
}
