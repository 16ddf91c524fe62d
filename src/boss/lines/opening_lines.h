// The opening turn.
#pragma once

#include "boss/lines/voices.h"

inline constexpr QuibLine opening_monologue{
    .text =
        "今晚的钟，&我敲得格外轻。{pause}{clear}"
        "灯一盏盏灭了，{sleep 10}&门也没人再开。{sleep 20}&{quib_head 7}镇上已无人可吵醒。"
        "{pause}{clear}"
        "{quib_head 6}不过，旅人，{sleep 30}&{quib_head 2}我还留着最后一响。{sleep 30}&"
        "{quib_head 4}是给你的。",
    .voice = "{font 2}{skippable true}{space_x 4}{space_y 2}{speed 6}{voice 0}"};

/// A line in a small bubble that is cut to its width.
struct ReadyLine {
  static constexpr double height = 70;

  QuibLine line;
  double width;
};

inline constexpr ReadyLine ready_invitation{
    {"那么，&请吧。", "{skippable false}{speed 15}{voice -1}{font 0}", BubbleTemplate::custom}, 60};
/// For a player who has heard it all before.
inline constexpr ReadyLine ready_question{
    {"准备好了吗？", "{skippable true}{speed 6}{voice 0}{font 2}", BubbleTemplate::custom}, 90};

inline constexpr QuibLine opening_afterword{
    "{quib_head 5}哦，{sleep 30}还站着。{sleep 30}&我可一点没省力气。{pause}{clear}"
    "{quib_head 1}也罢。{sleep 30}&守夜的人不怕夜长。"};

inline constexpr std::string_view opening_flavour = "* 这一夜想必会很'难熬'。";
