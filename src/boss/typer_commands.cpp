/*
 * Registers markup commands that set the look of two enemies. Each handler reads its first
 * argument and leaves the pose as it was if that does not convert. The enemy is looked up when the
 * command runs, so it has to exist by then.
 */
#include "boss/typer_commands.h"

#include "boss/quib/battle_enemy_quib.h"
#include "boss/sample/battle_enemy_test.h"
#include "text/commands/typer_commands.h"

void add_enemy_typer_commands() {
  TyperCommands& commands = typer_commands();
  commands.add("quib_head", [](text_typer&, const Arguments& arguments) {
    if (const auto frame = arguments.whole(0)) quib()._head_image = QuibHead{*frame};
  });
  commands.add("head", [](text_typer&, const Arguments& arguments) {
    if (const auto frame = arguments.number(0)) the<battle_enemy_test>()._face = *frame;
  });
  commands.add("body", [](text_typer&, const Arguments& arguments) {
    if (const auto frame = arguments.number(0)) the<battle_enemy_test>()._body = *frame;
  });
  commands.add("legs", [](text_typer&, const Arguments& arguments) {
    if (const auto name = arguments.string(0)) the<battle_enemy_test>()._legs = *name;
  });
}
