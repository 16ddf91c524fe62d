/*
 * Looks up the fonts, spacing and sounds of a group. Every font group but battle shares one set.
 * Silent and unknown voices give an empty span, on which play_voice returns without a sound.
 */
#include "text/typer_groups.h"

#include "assets/fonts.h"
#include "assets/sounds.h"

GroupFonts fonts_of(FontGroup group) {
  if (group == FontGroup::battle) {
    return {.letter = {font_battle, 1}, .wide = {font_battle, 1}, .space_y = 3};
  }
  return {.letter = {font_determination_mono, 0}, .wide = {font_menu, 1}};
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
