/*
 * Registers the text functions under their script names, with adapters where a script may leave
 * arguments out. Missing Dialog_Start arguments become a disabled choice with empty labels, while
 * a missing CC_Add frame count selects the overload that takes only the text.
 */
#include "text/closed_captions.h"
#include "text/dialog_queue.h"
#include "text/scripts/built_in_scripts.h"
#include "text/text_typer.h"

void add_text_scripts(ScriptTable& scripts) {
  scripts.add("Dialog_Add", Dialog_Add);
  scripts.add("Dialog_Clear", Dialog_Clear);
  scripts.add("Dialog_Start", [](std::optional<bool> choose, std::optional<std::string> first,
                                 std::optional<std::string> second) {
    Dialog_Start(
        {.enabled = choose.value_or(false), .labels = {first.value_or(""), second.value_or("")}});
  });
  scripts.add("CC_Add", [](std::string text, std::optional<int> frames) {
    frames ? CC_Add(text, *frames) : CC_Add(text);
  });
  scripts.add("TextTyper_Add", [](double x, double y, double depth, std::string text) {
    TextTyper_Add(x, y, depth, std::move(text));
  });
}
