#include "frontend/screens/reserved_names.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr NameResponse allowed(std::string_view heading) { return {heading, true}; }
constexpr NameResponse refused(std::string_view heading) { return {heading, false}; }

// The name starts to grow just below the first line of a full-size heading, so an answer of two or
// three lines is typed at half the size, and three lines closer together.
constexpr NameResponse plain_question = allowed("就用这个名字，对吗？");
constexpr NameResponse rokkas_delight =
    allowed("{scale 1}IS THIS FREE ADVERTISING&FOR MY BRAND, FRIEND?!");

struct ReservedName {
  std::string_view key;
  NameResponse response;
};

constexpr ReservedName reserved_names[] = {
    {"aaaaaa", allowed("同一个字母按六次，不太有创意吧？")},
    {"quenda", refused("Oh, p-please, n-not that!")},
    {"quend", allowed("Half of... me? Well, okay.")},
    {"brenox", refused("Request denied.")},
    {"mabeth",
     refused("{scale 1}{space_y -2}That one is worn, my child.&Sit a while, and find one&that "
             "fits only you.")},
    {"ilvane", refused("...")},
    {"brisel", refused("{scale 1}Too slow, traveller.&I picked that one FIRST.")},
    {"quib", refused("taken.")},
    {"tibbon", allowed("RING EVERY BELL FOR IT!!!!")},
    {"zarvik", refused("Go and EARN your own name.")},
    {"rkk", rokkas_delight},
    {"rokka", rokkas_delight},
    {"rokk", rokkas_delight},
    {"pirra", allowed("So the true name is found.")},
};

}  // namespace

NameResponse respond_to_name(std::string_view name) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [key, response] : reserved_names) {
    if (std::ranges::equal(name, key, {}, lower)) return response;
  }
  return plain_question;
}
