#pragma once

/// Registers the game's shops.
void Shop_Custom();
