// Turns 1 to 5: Quib, still courteous, works round to what he knows. A flavour line stands in the
// menu after its turn.
#pragma once

#include "boss/lines/voices.h"

inline constexpr QuibLine line_fond_of_weapon{
    "那件兵器，你挥得真勤。{sleep 30}&想必是爱不释手吧。{pause}{clear}{quib_head 5}"
    "可惜，这样的胡闹&连我的斗篷也划不破。{pause}{quib_head 0}{end}"};

// Black is restored by hand, so that only the name of the attack is orange.
inline constexpr QuibLine line_orange_attack{
    "{quib_head 2}说起来，{sleep 20}有些年头&"
    "没请出{color_text `orange`}橙色的招式{color_text `black`}了。"};

inline constexpr QuibLine line_a_little_fun{
    "给这场较量添些趣味，&倒也不算坏主意。{pause}{quib_head 0}{end}"};

// Fills the bubble: four rows, the second of them eleven ideographs with its punctuation. Anything
// longer needs a {clear}, as in line_fond_of_weapon.
inline constexpr QuibLine line_timelines{
    "我们考究过，{sleep 30}时间线&总是停摆，又重新走起。{sleep 30}&"
    "仿佛有谁躲在钟楼里，&一下一下地扯着绳子。"};

// Answers the image of the bell rope in line_timelines, so it has to be spoken after it.
inline constexpr QuibLine line_your_doing{
    "扯绳子的那只手，是你。{sleep 30}&{quib_head 5}看来我没有听错。{pause}{quib_head 0}{end}"};

inline constexpr QuibLine line_emptiness{
    "{quib_head 4}你不会懂，{sleep 20}同一个黄昏&"
    "反复从头敲起，有多{sleep 30}{quib_head 7}空。{pause}{quib_head 0}{end}"};

inline constexpr std::string_view flavour_sins = "* 一桩桩罪过，正顺着脊梁一节节往上攀。";
inline constexpr std::string_view flavour_dust = "* 你每动一下，衣褶里就飘出一缕尘埃。";
// The two spaces after the break line the second row up with the text behind the "* ".
inline constexpr std::string_view flavour_blood = "* 有罪的血渗进了无辜的血里，&  再也分不出彼此。";

inline constexpr std::string_view gravity_switch_hint = "按[Z]切换重力";
