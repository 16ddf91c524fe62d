/*
 * Lays out the credits as texts at fixed spots when the instance is created, then waits for cancel
 * to return to the main menu.
 */
#include "frontend/screens/credits.h"

#include "core/input/actions.h"
#include "core/rooms.h"
#include "frontend/screens/screen_text.h"
#include "platform/platform.h"

DEFINE_CLASS(credits);

void credits::on_create() {
  // The texts below share this prefix, and one that needs another look sets it in its own markup,
  // as the heading does with yellow and scale 3.
  TyperGroup texts(plain_screen_prefix);
  texts.add({260, 30}, "{color_text `yellow`}{scale 3}感谢名单");
  texts.add({110, 90}, "引擎：Duskmarch, SDL2, OpenAL");
  texts.add({110, 130}, "游戏制作：Vellhaven 项目");
  texts.add({110, 170}, "贴图：Vellhaven, librsvg");
  texts.add({110, 210}, "文本：Vellhaven, FreeType");
  texts.add({110, 250}, "音乐：Vellhaven, FluidSynth");
  texts.add({110, 290}, "弹幕设计：Vellhaven 项目");
  texts.add({110, 330}, "特别感谢：Debian 项目");
  texts.add({110, 372},
            "{color_text `gray_light`}{scale 1}{shadow false}"
            "字体：Terminus, 文泉驿点阵宋体   音色库：MuseScore General&"
            "也感谢 Mesa, libepoxy, stb, SimpleIni, nlohmann/json, fmt,&"
            "utfcpp, abcMIDI, SoX，以及走进这片黄昏的你。");
  texts.add({230, 430}, "{color_text `gray`}按[X] 返回主界面");
}

void credits::on_step() {
  if (Input_IsPressed(InputAction::cancel)) scene().go_to(room_menu);
}
