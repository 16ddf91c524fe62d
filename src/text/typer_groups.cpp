#include "text/typer_groups.h"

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
  const auto continues_letter = [&](std::size_t at) {
    return at < text.size() && (text[at] & 0xC0) == 0x80;
  };
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 1;
    while (continues_letter(at + length)) ++length;
    const GroupFont& font = length > 1 ? fonts.wide : fonts.letter;
    width += text_width(font.font, text.substr(at, length)) + font.space_x;
    at += length;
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
