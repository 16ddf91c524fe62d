/*
 * Converts one markup argument into the type that a script's parameter needs. The conversions
 * build on two helpers, one that reads booleans as numbers and one that also rounds up to an int.
 * An empty optional means that the argument is refused and the script is not called. This differs
 * from a class or asset that is itself empty, which is a valid argument meaning none.
 */
#include "text/scripts/script_parameters.h"

#include <cmath>
#include <iterator>
#include <span>

#include "platform/host/runtime.h"
#include "text/color_names.h"

namespace {

/// What the flags store for no class, and what stands for no asset.
constexpr int none = -1;
// The bound itself counts as false: 0.5 is false, 0.6 is true, and so negative numbers are false.
constexpr double true_above = 0.5;
constexpr int color_bits = 0xFFFFFF;

template <class Info>
std::optional<Asset<Info>> asset_argument(std::span<const Asset<Info>> catalog,
                                          const Arguments& arguments, std::size_t index) {
  // An unknown name is refused rather than taken as none, so a misspelt asset stops the call.
  if (const auto name = arguments.string(index)) {
    const Asset<Info> found = find_asset(catalog, *name);
    return found ? std::optional(found) : std::nullopt;
  }
  const auto place = script_whole(arguments, index);
  // Must come before the range check, which would refuse -1. Rounding up comes earlier still, so
  // -1.5 also means none, while -0.5 becomes place 0.
  if (place == none) return Asset<Info>{};
  if (!place || *place < 0 || *place >= std::ssize(catalog)) return std::nullopt;
  return catalog[*place];
}

}  // namespace

// Booleans are tried first because Arguments::number answers nothing for them.
std::optional<double> script_number(const Arguments& arguments, std::size_t index) {
  if (const auto truth = arguments.boolean(index)) return *truth ? 1 : 0;
  return arguments.number(index);
}

std::optional<int> script_whole(const Arguments& arguments, std::size_t index) {
  const auto number = script_number(arguments, index);
  if (!number) return std::nullopt;
  // Rounds towards positive infinity: 1.2 gives 2 and -1.2 gives -1. Arguments::number has already
  // limited the value to 1e9 either way, so it fits an int.
  return static_cast<int>(std::ceil(*number));
}

std::optional<bool> ScriptParameter<bool>::take(const Arguments& arguments, std::size_t index) {
  if (const auto truth = arguments.boolean(index)) return truth;
  const auto number = arguments.number(index);
  if (!number) return std::nullopt;
  return *number > true_above;
}

std::optional<std::string> ScriptParameter<std::string>::take(const Arguments& arguments,
                                                              std::size_t index) {
  if (auto text = arguments.string(index)) return text;
  // Reads the number directly, not through script_number, so true and false are refused as text.
  const auto number = arguments.number(index);
  if (!number) return std::nullopt;
  return format_number(*number);
}

std::optional<Color> ScriptParameter<Color>::take(const Arguments& arguments, std::size_t index) {
  if (const auto name = arguments.string(index)) return GetColorFromString(*name);
  const auto value = script_whole(arguments, index);
  if (!value) return std::nullopt;
  // Drops the bits above the lowest 24: -1 becomes 0xFFFFFF and 0x1000000 becomes 0.
  return Color{*value & color_bits};
}

std::optional<StoredValue> ScriptParameter<StoredValue>::take(const Arguments& arguments,
                                                              std::size_t index) {
  if (auto text = arguments.string(index)) return StoredValue{std::move(*text)};
  // A boolean is stored as the number 1 or 0, since neither kind of StoredValue is a boolean.
  const auto number = script_number(arguments, index);
  if (!number) return std::nullopt;
  return StoredValue{*number};
}

std::optional<ClassRef> ScriptParameter<ClassRef>::take(const Arguments& arguments,
                                                        std::size_t index) {
  const auto name = arguments.string(index);
  const auto number = script_whole(arguments, index);
  // None has to be answered here, because below an empty class means that the lookup failed.
  if (!name && number == none) return ClassRef{};
  const ClassRef found = name ? find_class(*name) : number ? find_class(*number) : nullptr;
  return found ? std::optional(found) : std::nullopt;
}

std::optional<Sound> ScriptParameter<Sound>::take(const Arguments& arguments, std::size_t index) {
  return asset_argument(runtime().assets().sounds, arguments, index);
}

std::optional<Sprite> ScriptParameter<Sprite>::take(const Arguments& arguments, std::size_t index) {
  return asset_argument(runtime().assets().sprites, arguments, index);
}
