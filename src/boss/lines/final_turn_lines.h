// The last turn of phase one.
#pragma once

#include "boss/lines/voices.h"

/// The camera closes in and crops the bubble: nine ideographs of a line stay in view.
inline constexpr QuibLine final_turn_line{
    "{quib_head 4}……{sleep 20}{speed 6}&十下都敲过了，{sleep 30}&你还是不肯回头。{pause}{clear}"
    "{quib_head 0}也罢。{sleep 30}&长夜将尽的时候，&照例要奏一整曲。{pause}{clear}"
    "{quib_head 4}请站稳，{sleep 30}&跟上拍子。{pause}{end}",
    halting_voice};

/// Typed over the music's intro, which it must not outlast: a character takes 25 frames.
inline constexpr QuibLine final_turn_count_in{
    "{quib_head 1}风止&灯熄&钟起{end}",
    "{font 0}{skippable false}{space_x 2}{space_y 2}{speed 25}{voice -1}",
    BubbleTemplate::tall_right};

inline constexpr QuibLine final_turn_warning{
    "{quib_head 4}……{sleep 20}{speed 6}&{quib_head 5}曲子完了，{sleep 20}&听的人倒还在。"
    "{pause}{clear}"
    "{quib_head 0}我守钟这么多年，{sleep 30}&{quib_head 4}头一回奏到结尾。{pause}{clear}"
    "连钟绳都磨细了。{sleep 30}&{quib_head 5}回头得记在你账上。{pause}{clear}"
    "{quib_head 0}照镇上的规矩，{sleep 20}&{quib_head 2}有句话得先讲明白。{pause}{clear}"
    "{quib_head 6}塔顶还悬着一口钟，{sleep 30}&我从来没去碰它。{pause}{clear}"
    "{quib_head 4}你若再动手，{sleep 30}&我只好请它开口。{sleep 20}&"
    "{quib_head 1}那是我的{color_text `red`}压轴绝技{color_text `black`}。{pause}{clear}"
    "{quib_head 5}它一响起来，{sleep 20}&连我也按不住。{pause}{clear}"
    "{quib_head 0}来时的路还点着灯，{sleep 30}&现在回头不算晚。{pause}{clear}"
    "{quib_head 2}是去是留，{sleep 30}&请你自己定夺。{pause}{quib_head 0}{end}",
    halting_voice};

inline constexpr std::string_view final_turn_flavour = "* 该怎么选，你心里其实有数。";
