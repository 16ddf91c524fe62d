#pragma once

#include <memory>
#include <string>

/// An ini file, read when made and written by `save`. Keys that nobody asks for are kept.
class IniFile {
 public:
  /// A missing or unreadable file reads as empty.
  explicit IniFile(std::string path);
  ~IniFile();

  /// The fallback also stands in for a value that is not a finite number.
  double number(const char* section, const char* key, double fallback) const;
  std::string text(const char* section, const char* key, const std::string& fallback) const;

  void set_number(const char* section, const char* key, double value);
  /// Any text reads back as it was set, also with blanks at its ends or line breaks.
  void set_text(const char* section, const char* key, const std::string& value);

  /// Writes the file in one step, unless nothing changed. Fails rather than replace a file that
  /// could not be read.
  [[nodiscard]] bool save() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};
