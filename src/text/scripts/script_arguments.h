// Reads a script's arguments in order into variables, each by the kind of its variable
// (script_parameters.h). The rows of the script table read theirs through it, and a script whose
// arguments fill the fields of a struct may read them itself:
//
//   Bone bone;
//   ScriptArguments read(arguments);
//   read(bone.x, bone.y, bone.length);
//   read.optional(bone.duration, bone.follow);
//   if (read.done()) Battle_MakeBone(bone);
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "text/scripts/script_parameters.h"

class ScriptArguments {
 public:
  explicit ScriptArguments(const Arguments& arguments) : arguments_(arguments) {}

  /// Arguments that must be there.
  template <class... T>
  ScriptArguments& operator()(T&... variables) {
    (take(variables, Need::required), ...);
    return *this;
  }

  /// Arguments that may be left out, which leaves their variables as they were. An optional
  /// variable is set only when its argument is there.
  template <class... T>
  ScriptArguments& optional(T&... variables) {
    (take(variables, Need::optional), ...);
    return *this;
  }

  /// Two arguments that count only together: one alone is passed over.
  template <class T, class U>
  ScriptArguments& optional_pair(T& first, U& second) {
    if (next_ + 1 == arguments_.size()) {
      T passed_over{};
      return optional(passed_over);
    }
    return optional(first, second);
  }

  /// Whether every argument that had to be there was, each could be taken, and none is left over.
  bool done() const { return taken_ && next_ >= arguments_.size(); }

 private:
  enum class Need { required, optional };

  template <class T>
  struct Value {
    using Type = T;
  };
  template <class T>
  struct Value<std::optional<T>> {
    using Type = T;
  };

  template <class T>
  void take(T& variable, Need need) {
    if (!taken_) return;
    if (next_ >= arguments_.size()) {
      taken_ = need == Need::optional;
      return;
    }
    auto given = ScriptParameter<typename Value<T>::Type>::take(arguments_, next_++);
    if (given) {
      variable = std::move(*given);
    } else {
      taken_ = false;
    }
  }

  const Arguments& arguments_;
  std::size_t next_ = 0;
  bool taken_ = true;
};
