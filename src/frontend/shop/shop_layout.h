// The shop is laid out in 320 by 240 pixels, shown at twice their size: the keeper above, a framed
// text box below.
#pragma once

namespace shop_layout {

// The text box's outermost pixels.
inline constexpr double border_x1 = 0;
inline constexpr double border_y1 = 120;
inline constexpr double border_x2 = 319;
inline constexpr double border_y2 = 239;
inline constexpr double border_width = 4;

inline constexpr double width_text = 25;   ///< The indent of what the keeper says.
inline constexpr double width_heart = 30;  ///< The indent of a list, behind its cursor.
inline constexpr double height_text = 10;  ///< The margin above a text.
inline constexpr double menu_divide_x = 209;
inline constexpr double sale_right_column_x = 190;
inline constexpr double state_info_y = 200;
inline constexpr double status_gold_x = 230;  ///< While selling the gold stands at the divider.
inline constexpr double status_bag_x = 280;

// The panel that rises from behind the text box with a ware's description.
inline constexpr double buy_info_x = 209;
inline constexpr double buy_info_y = 40;
inline constexpr double buy_info_vspeed = 8;

}  // namespace shop_layout
