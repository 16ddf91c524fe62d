// The townsfolk have opinions about who may go by their names.
#pragma once

#include <string_view>

struct NameResponse {
  std::string_view heading;  ///< Markup.
  bool may_be_taken = true;
};

/// Matches the whole name, whatever its case.
NameResponse respond_to_name(std::string_view name);
