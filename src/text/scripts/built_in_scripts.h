// The rows with which every script table starts: the core's functions and the text's.
#pragma once

#include "text/scripts/script_table.h"

/// Flag_ and Player_.
void add_flag_and_player_scripts(ScriptTable& scripts);
/// Item_, Phone_ and Box_.
void add_belongings_scripts(ScriptTable& scripts);
/// BGM_, Camera_, Fader_, Border_, Game_, Input_, Demo_ and Anim_.
void add_service_scripts(ScriptTable& scripts);
/// Dialog_, CC_ and TextTyper_.
void add_text_scripts(ScriptTable& scripts);
