#include "frontend/screens/reserved_names.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr NameResponse allowed(std::string_view heading) { return {heading, true}; }
constexpr NameResponse refused(std::string_view heading) { return {heading, false}; }

constexpr NameResponse plain_question = allowed("就用这个名字，对吗？");
constexpr NameResponse rokkas_delight = allowed("IS THIS FREE ADVERTISING&FOR MY BRAND, FRIEND?!");

struct ReservedName {
  std::string_view key;
  NameResponse response;
};

constexpr ReservedName reserved_names[] = {
    {"aaaaaa", allowed("五十二个字母只用一个，&是不是少了点创意？")},
    {"quenda", refused("Oh, p-please, n-not that!")},
    {"quend", allowed("Half of... me? Well, if&you are sure, I suppose.")},
    {"brenox", refused("Request denied.")},
    {"mabeth",
     refused("That one is worn, my child.&Sit a while, and find one&that fits only you.")},
    {"ilvane", refused("...")},
    {"brisel", refused("Too slow, traveller.&I picked that one FIRST.")},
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
