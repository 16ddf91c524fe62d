#pragma once

/// Lets markup register, open and drive a shop: {script `Shop_Start` 0}.
void add_shop_scripts();
