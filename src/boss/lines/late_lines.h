// Turns 6 to 9: Quib's patience runs out. A flavour line stands in the menu after its turn.
#pragma once

#include "boss/lines/voices.h"

// The head changes come after the {sleep} and the break, so a new face arrives with its own row
// and not during the wait.
inline constexpr QuibLine line_cannot_look_away{
    "我本不愿对你抬手。{sleep 30}&{quib_head 4}可你做的，我都看见了。{sleep 30}&"
    "{quib_head 1}这回没法再别过脸去。{pause}{quib_head 0}{end}"};

// The first and last rows are already eleven ideographs long, punctuation included, so neither has
// room for another in the usual bubble.
inline constexpr QuibLine line_end_of_time{
    "{quib_head 5}我知道，你过不了这关。{sleep 30}&{quib_head 4}只是我也得陪你耗着，&"
    "耗到时间走完最后一格。{pause}{quib_head 0}{end}"};

inline constexpr QuibLine line_never_satisfied{
    "{quib_head 1}说到底，你这样的人，&装进多少也不会满。{pause}{quib_head 0}{end}"};

inline constexpr QuibLine line_back_down{
    "{quib_head 5}孩子，{sleep 20}听我一句劝。{sleep 30}&{quib_head 2}钟摆荡到了头，&"
    "也晓得该往回退。{pause}{quib_head 0}{end}"};

inline constexpr std::string_view flavour_dizzy = "* 一阵眩晕，像被扣在钟里敲了一记。";
inline constexpr std::string_view flavour_no_rest = "* 一响压着一响，没有喘气的空当。";
inline constexpr std::string_view flavour_do_not_read = "* 眼下停下来读这行字，恐怕不太明智。";
inline constexpr std::string_view flavour_preparing = "* Quib 攥紧了钟绳，像在准备什么。";
