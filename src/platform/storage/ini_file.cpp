/*
 * Holds an ini file in memory between one read in the constructor and an explicit `save`. Text is
 * quoted and escaped on its way in only where the bare form would not survive, and decoded on its
 * way out; numbers take the same path as text. Two flags steer `save`: one says that a setter
 * really changed something, the other that a file is there which could not be taken in and must
 * not be overwritten.
 */
#include "platform/storage/ini_file.h"

#define SI_NO_CONVERSION
#include <SimpleIni.h>
#include <utf8.h>

#include <optional>
#include <utility>

#include "platform/storage/encoding.h"
#include "platform/storage/files.h"

namespace {

// Between quotes, each character of the first is a backslash and its partner in the second.
constexpr std::string_view escaped_characters{"\\\n\r\0", 4};
constexpr std::string_view escape_letters = "\\nr0";

bool survives_bare(std::string_view text) {
  constexpr std::string_view unsafe_ends = " \t\"";
  // The test for empty comes first, because `front` and `back` need at least one character.
  return text.empty() || (text.find_first_of(escaped_characters) == text.npos &&
                          unsafe_ends.find(text.front()) == text.npos &&
                          unsafe_ends.find(text.back()) == text.npos);
}

// A line break between a and b is stored as "a\nb" in quotes, on one line of the file. Quotes
// inside the text need no escape, since `from_stored` takes only the first and last as its own.
std::string to_stored(const std::string& text) {
  if (survives_bare(text)) return text;
  std::string stored = "\"";
  for (const char character : text) {
    if (const auto escape = escaped_characters.find(character); escape != text.npos) {
      stored += {'\\', escape_letters[escape]};
    } else {
      stored += character;
    }
  }
  return stored + '"';
}

// A value without quotes at both ends, such as one typed by hand, is returned as it stands. A
// backslash before a letter that is no escape is kept too.
std::string from_stored(std::string_view stored) {
  if (stored.size() < 2 || !stored.starts_with('"') || !stored.ends_with('"')) {
    return std::string(stored);
  }
  std::string text;
  for (std::size_t at = 1, end = stored.size() - 1; at < end; ++at) {
    // Looking one further stays in range: at the last character it meets the closing quote, which
    // is no escape letter.
    const auto escape = stored[at] == '\\' ? escape_letters.find(stored[at + 1]) : stored.npos;
    if (escape == stored.npos) {
      text += stored[at];
    } else {
      text += escaped_characters[escape];
      ++at;
    }
  }
  return text;
}

}  // namespace

struct IniFile::State {
  std::string path;
  CSimpleIniA ini{/*a_bIsUtf8=*/true};
  bool was_unreadable = false;
  bool has_changed = false;

  std::optional<std::string> find(const char* section, const char* key) const {
    const char* const stored = ini.GetValue(section, key);
    return stored ? std::optional(from_stored(stored)) : std::nullopt;
  }
};

IniFile::IniFile(std::string path) : state_(std::make_unique<State>()) {
  state_->path = std::move(path);
  state_->ini.SetSpaces(false);
  if (std::optional<std::string> text = read_file(state_->path)) {
    // The parser would stop at a zero byte, and the next save would lose all that follows it.
    std::erase(*text, '\0');
    state_->was_unreadable = state_->ini.LoadData(*text) < 0;
  } else {
    // A missing file is not an unreadable one, so the first `save` may create it.
    state_->was_unreadable = file_exists(state_->path);
  }
}

IniFile::~IniFile() = default;

double IniFile::number(const char* section, const char* key, double fallback) const {
  return parse_number(state_->find(section, key).value_or("")).value_or(fallback);
}

std::string IniFile::text(const char* section, const char* key, const std::string& fallback) const {
  const std::optional<std::string> found = state_->find(section, key);
  // Only the returned copy is repaired; the stored value keeps its bytes.
  return found ? utf8::replace_invalid(*found) : fallback;
}

void IniFile::set_number(const char* section, const char* key, double value) {
  set_text(section, key, format_number(value));
}

void IniFile::set_text(const char* section, const char* key, const std::string& value) {
  // A missing key never equals the value, so even an empty text is stored for it.
  if (state_->find(section, key) == value) return;
  state_->ini.SetValue(section, key, to_stored(value).c_str());
  state_->has_changed = true;
}

bool IniFile::save() const {
  if (!state_->has_changed) return true;
  std::string text;
  // The change flag stays set after a save, so a later call builds the text again, and
  // `write_file` leaves a file with the same text alone.
  return !state_->was_unreadable && state_->ini.Save(text) >= 0 && write_file(state_->path, text);
}
