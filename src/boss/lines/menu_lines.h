// What the box says of Quib outside his turns.
#pragma once

#include <string_view>

inline constexpr std::string_view encounter_flavour = "{font 0}* {font 4}钟声停了。今夜不会好过。";

inline constexpr std::string_view text_check1 =
    "* Quib - 攻击 1 防御 1{sleep 50}&"
    "* 全镇最{color_text `red`}{effect 0}棘手{effect -1}{color_text `white`}的对手。{sleep 30}&"
    "* 这位守钟人不打算留情。";
inline constexpr std::string_view text_check2 = "* 胜算比钟绳还细。{sleep 30}&* 可总得拉一把试试。";
