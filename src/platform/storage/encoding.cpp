/*
 * Turns bytes, keyed maps and numbers into text and back. Maps become one flat JSON object on a
 * single line, with the integer keys written as strings. The decoders return nothing for text they
 * cannot accept in full, so a caller never gets half a result.
 */
#include "platform/storage/encoding.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

constexpr std::string_view base64_digits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

template <class T>
std::optional<T> parse_whole_text(std::string_view text) {
  T value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Text such as "12x" parses as 12 but stops early, so it is refused, as is an empty text.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

/// Nothing unless the line is one object with no array or object inside it. What is nested is not
/// even built, however deep it goes.
std::optional<json> parse_flat_object(std::string_view line) {
  bool is_flat = true;
  const auto keep = [&is_flat](int depth, json::parse_event_t event, json&) {
    if (event == json::parse_event_t::array_start) is_flat = false;
    // The outermost object starts at depth 0, so only those inside it count as nested.
    if (event == json::parse_event_t::object_start && depth > 0) is_flat = false;
    return is_flat;
  };
  json parsed = json::parse(line, keep, /*allow_exceptions=*/false);
  // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
  // here too.
  if (!is_flat || !parsed.is_object()) return std::nullopt;
  return parsed;
}

}  // namespace

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t count = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t byte = 0; byte < count; ++byte) group |= bytes[at + byte] << (16 - 8 * byte);
    for (std::size_t digit = 0; digit < 4; ++digit) {
      // A group of n bytes needs n + 1 digits. The single byte 77 fills the top of the group,
      // gives the digits 19 and 16, and comes out as "TQ==".
      text += digit <= count ? base64_digits[group >> (18 - 6 * digit) & 63] : '=';
    }
  }
  return text;
}

std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  // At most two signs are padding; a third stays in the text and fails the digit lookup.
  for (int padding = 0; padding < 2 && text.ends_with('='); ++padding) text.remove_suffix(1);

  std::vector<std::uint8_t> bytes;
  std::uint32_t bits = 0;
  int bit_count = 0;
  for (const char digit : text) {
    const std::size_t value = base64_digits.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    // Older bits run off the top harmlessly, since fewer than 8 are still waiting. For "TQ", 12
    // bits give one byte and the last 4 are dropped.
    bits = bits << 6 | value;
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      bytes.push_back(bits >> bit_count & 255);
    }
  }
  return bytes;
}

std::string encode_map(const StoredMap& map) {
  json object = json::object();
  for (const auto& [key, value] : map) {
    // A number that is infinite or not a number is left out with its key, as JSON cannot express
    // it.
    if (const auto* const text = std::get_if<std::string>(&value)) {
      object[std::to_string(key)] = *text;
    } else if (const double number = std::get<double>(value); std::isfinite(number)) {
      object[std::to_string(key)] = number;
    }
  }
  // Invalid UTF-8 in a value is replaced, where the default handler would throw. Line breaks
  // inside strings are escaped, so the result stays on one line.
  return object.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
}

std::optional<StoredMap> decode_map(std::string_view line) {
  const std::optional<json> object = parse_flat_object(line);
  if (!object) return std::nullopt;
  StoredMap map;
  for (const auto& entry : object->items()) {
    // One key that is not a whole `int`, or one value of another kind, rejects the entire map.
    const std::optional<int> key = parse_whole_text<int>(entry.key());
    if (key && entry.value().is_number()) {
      map[*key] = entry.value().get<double>();
    } else if (key && entry.value().is_string()) {
      map[*key] = entry.value().get<std::string>();
    } else {
      return std::nullopt;
    }
  }
  return map;
}

std::string format_number(double value) {
  if (value == 0) return "0";  // Also for the negative zero.
  // A round number such as 100000 would otherwise come out as the shorter "1e+05".
  const bool is_plain = std::abs(value) >= 1e-6 && std::abs(value) < 1e21;
  // The longest plain form has a sign, "0.", five zeros and 17 digits, 25 characters in all.
  std::array<char, 32> text;
  const auto result =
      std::to_chars(text.data(), text.data() + text.size(), value,
                    is_plain ? std::chars_format::fixed : std::chars_format::scientific);
  return {text.data(), result.ptr};
}

std::optional<double> parse_number(std::string_view text) {
  // `from_chars` takes no leading plus, so it is removed. In "+-5" it stays, which makes the parse
  // fail instead of giving -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const std::optional<double> number = parse_whole_text<double>(text);
  // `from_chars` also reads "inf" and "nan", which are refused here.
  return number && std::isfinite(*number) ? number : std::nullopt;
}
