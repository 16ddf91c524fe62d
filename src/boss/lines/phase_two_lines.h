// The scene that opens the second phase.
#pragma once

#include "boss/lines/voices.h"

// {skippable false} comes before 那么……, so the first sentence can still be hurried, but the threat
// after it has to be heard out.
inline constexpr QuibLine phase_two_threat{
    .text =
        "{quib_head 1}……{sleep 20}{speed 6}{quib_head 4}&"
        "门，我给你留过了。{sleep 30}{skippable false}&那么……{pause}{clear}"
        "{quib_head 14}{voice -1}{effect 0}{sound `snd_pb_release_1`}{color_text `red`}"
        "这口丧钟，{sleep 30}&我陪你听到碎为止。{pause}{end}",
    .voice = halting_voice};

inline constexpr std::string_view demo_end_text = "Demo 结束 {sleep 30}&按F2返回";
