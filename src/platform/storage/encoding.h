// Turning data into one line of text, and back.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

std::string encode_base64(std::span<const std::uint8_t> bytes);
/// Nothing for a text that is not standard, padded base64.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);

using StoredValue = std::variant<double, std::string>;
using StoredMap = std::map<int, StoredValue>;

/// Every finite number reads back exactly, and every value keeps its kind. Other numbers are left
/// out, and bytes that are not UTF-8 become U+FFFD.
std::string encode_map(const StoredMap& map);
/// Nothing for a damaged or cut line.
std::optional<StoredMap> decode_map(std::string_view line);

/// The shortest decimal form that reads back exactly; whole numbers have no point.
std::string format_number(double value);
/// Nothing unless the whole text is one finite decimal number.
std::optional<double> parse_number(std::string_view text);
