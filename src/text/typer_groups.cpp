#include "text/typer_groups.h"

#include <utf8.h>

#include <string>

#include "assets/fonts.h"
#include "assets/sounds.h"
#include "platform/graphics/draw.h"

GroupFonts fonts_of(FontGroup group) {
  if (group == FontGroup::battle) {
    return {.letter = {font_battle, 1}, .wide = {font_battle, 1}, .space_y = 3};
  }
  return {.letter = {font_determination_mono, 0}, .wide = {font_menu, 1}};
}

double plain_width(FontGroup group, std::string_view text) {
  const GroupFonts fonts = fonts_of(group);
  double width = 0;
  for (auto next = text.begin(); next != text.end();) {
    const auto start = next;
    utf8::unchecked::next(next);
    const std::string_view letter{start, next};
    const GroupFont& font = letter.size() > 1 ? fonts.wide : fonts.letter;
    width += text_width(font.font, letter) + font.space_x;
  }
  return width;
}

std::span<const Sound> sounds_of(VoiceGroup group) {
  switch (group) {
    case VoiceGroup::quib: return {&snd_text_voice_quib, 1};
    case VoiceGroup::typer: return {&snd_text_voice_typer, 1};
    case VoiceGroup::brenox: return {&snd_text_voice_brenox, 1};
    case VoiceGroup::silent: break;
  }
  return {};
}
