#pragma once

/// Sets this game's encounters.
void Encounter_Custom();
