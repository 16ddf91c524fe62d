#pragma once

/// Lets the typer, the dialog queue and the transition into a battle reach the overworld. Once, at
/// game start.
void connect_overworld();
