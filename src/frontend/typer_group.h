#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "text/text_typer.h"

/// Texts that come and go together: each begins with the same markup and is complete at once. They
/// stay until they are cleared or their room ends.
class TyperGroup {
 public:
  explicit TyperGroup(std::string_view prefix) : prefix_(prefix) {}

  text_typer& add(Vec2 at, std::string_view markup);
  void clear();
  bool empty() const { return typers_.empty(); }

 private:
  std::string_view prefix_;
  std::vector<Ref<text_typer>> typers_;
};
