// The scripts that markup calls: {script `Flag_Set` 1 5 7}. The rows of the text's functions and
// of the core's are built in; each layer above adds the rows of its own at game start:
//
//   typer_scripts().add("Battle_SetTurnNumber", Battle_SetTurnNumber);
//   typer_scripts().add("Player_Heal", [](double heal, std::optional<bool> animated) {
//     Player_Heal(heal, animated.value_or(false));
//   });
//
// A row takes its arguments by the kinds of its parameters (script_parameters.h), and a trailing
// std::optional parameter may be left out. A call with too few or too many arguments, or with one
// that its parameter cannot take, does nothing. A row whose one parameter is `const Arguments&`
// receives the arguments as they are, and may read them with ScriptArguments.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "text/scripts/script_arguments.h"

class ScriptTable {
 public:
  using Script = std::function<void(const Arguments&)>;

  /// The most arguments that a call passes on after the script's name.
  static constexpr std::size_t most_arguments = 15;

  ScriptTable();
  ScriptTable(const ScriptTable&) = delete;

  /// Replaces an earlier row of that name, which keeps its number.
  template <class Function>
  void add(std::string name, Function function);

  /// Calls the script that the first argument names, by its name or by its number (rows count from
  /// 0 in the order of adding), with the arguments after it. Nothing when there is none, or when
  /// more than `most_arguments` follow.
  void call(const Arguments& arguments) const;

 private:
  void add_row(std::string name, Script script);

  std::vector<Script> scripts_;
  std::map<std::string, std::size_t, std::less<>> numbers_;
};

/// The table of this run.
ScriptTable& typer_scripts();

namespace script_binding {

template <class T>
struct Optional : std::false_type {};
template <class T>
struct Optional<std::optional<T>> : std::true_type {};

/// How a parameter's argument is held until the call.
template <class Parameter>
using Taken = std::conditional_t<std::is_same_v<std::remove_cvref_t<Parameter>, std::string_view>,
                                 std::string, std::remove_cvref_t<Parameter>>;

template <class Held>
void read_into(ScriptArguments& read, Held& variable) {
  if constexpr (Optional<Held>::value) {
    read.optional(variable);
  } else {
    read(variable);
  }
}

template <class Function>
struct Signature : Signature<decltype(&Function::operator())> {};
template <class Result, class... Parameters>
struct Signature<Result (*)(Parameters...)> {
  using Tuple = std::tuple<Parameters...>;
};
template <class Result, class Class, class... Parameters>
struct Signature<Result (Class::*)(Parameters...) const> : Signature<Result (*)(Parameters...)> {};

template <class... Parameters>
constexpr bool optionals_come_last() {
  constexpr bool optional[] = {Optional<Taken<Parameters>>::value..., false};
  for (std::size_t at = 1; at < sizeof...(Parameters); ++at) {
    if (optional[at - 1] && !optional[at]) return false;
  }
  return true;
}

template <class Function, class... Parameters, std::size_t... Index>
ScriptTable::Script bind(Function function, std::tuple<Parameters...>*,
                         std::index_sequence<Index...>) {
  static_assert(optionals_come_last<Parameters...>(), "only the last parameters may be optional");
  return [function](const Arguments& arguments) {
    [[maybe_unused]] std::tuple<Taken<Parameters>...> taken{};
    ScriptArguments read(arguments);
    (read_into(read, std::get<Index>(taken)), ...);
    if (read.done()) function(std::move(std::get<Index>(taken))...);
  };
}

}  // namespace script_binding

template <class Function>
void ScriptTable::add(std::string name, Function function) {
  using Tuple = typename script_binding::Signature<Function>::Tuple;
  if constexpr (std::is_same_v<Tuple, std::tuple<const Arguments&>>) {
    add_row(std::move(name), std::move(function));
  } else {
    add_row(std::move(name),
            script_binding::bind(std::move(function), static_cast<Tuple*>(nullptr),
                                 std::make_index_sequence<std::tuple_size_v<Tuple>>{}));
  }
}
