#pragma once

/// Lets markup pose the enemies: {quib_head N}, and the sample enemy's {head}, {body} and {legs}.
void add_enemy_typer_commands();
