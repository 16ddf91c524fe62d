// Text files, by paths relative to the working directory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// True also for what is there but cannot be read.
bool file_exists(const std::string& path);

/// The whole file; nothing when it is missing or cannot be read.
std::optional<std::string> read_file(const std::string& path);

/// Replaces the file in one step, making its folders as needed: after a crash or a failure it holds
/// either the old text or the new. A file that already holds the text is left alone. So is one
/// that cannot be read, which is a failure: nobody knows what would be lost.
[[nodiscard]] bool write_file(const std::string& path, std::string_view text);
