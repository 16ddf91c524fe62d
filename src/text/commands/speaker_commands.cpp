/*
 * Adds the commands for voices, sounds, the portrait beside the text, and figures elsewhere that
 * are linked to it. The typer holds at most one portrait, and the text stands aside just as long
 * as there is one: showing the first shifts it, and removing it shifts it back. Links are kept as
 * ids rather than references.
 */
#include <iterator>

#include "platform/platform.h"
#include "text/commands/built_in_commands.h"

namespace {

constexpr int none = text_typer::none;

/// What {face} counts through. The boss's portrait lives with the boss, so it is found by name.
constexpr std::string_view portrait_classes[] = {"face", "face_quib"};
// The highest number that {face} takes, 1 for the two names above.
constexpr int last_portrait = std::ssize(portrait_classes) - 1;

/// How far the text moves aside for a portrait, and where the portrait then stands from the text's
/// origin; both times the text's scale.
constexpr double portrait_room = 58;
constexpr Vec2 portrait_offset{-35, 25};

// The range depends on the current voice, so {voice} has to come before {voice_single}. Taking
// `none` as the lower bound lets markup undo the choice.
void fix_voice_member(text_typer& typer, const Arguments& arguments) {
  const int last = static_cast<int>(sounds_of(typer._voice).size()) - 1;
  if (const auto member = arguments.whole(0, none, last)) typer._voice_single = *member;
}

void play_sound(text_typer&, const Arguments& arguments) {
  if (const Sound sound = named_asset(runtime().assets().sounds, arguments)) audio().play(sound);
}

// The glyphs are placed again because the origin under them has moved.
void shift_text(text_typer& typer, double distance) {
  typer.x += distance * typer._scale_x;
  typer.place_glyphs();
}

void remove_portrait(text_typer& typer) {
  // Without this test, a second removal would shift the text back once too often.
  if (!typer._face) return;
  typer._face.destroy();
  shift_text(typer, -portrait_room);
}

void show_portrait(text_typer& typer, const ClassInfo& type) {
  // Swapping one portrait for another leaves the text where it is. The shift comes before the
  // portrait is made, whose place is measured from the new `x`: at scale 2, text at 100 moves by
  // 116 to 216, and the portrait stands at 146, 50 below the text's `y`.
  if (!typer._face) shift_text(typer, portrait_room);
  typer._face.destroy();
  // The cast is not checked, so each class in `portrait_classes` has to derive from `face`.
  auto& portrait =
      static_cast<face&>(create(type, typer.x + portrait_offset.x * typer._scale_x,
                                typer.y + portrait_offset.y * typer._scale_y, typer.depth));
  portrait.gui = typer._gui;
  portrait.image_scale_x = typer._scale_x;
  portrait.image_scale_y = typer._scale_y;
  typer._face = portrait;
}

void choose_portrait(text_typer& typer, const Arguments& arguments) {
  const auto number = arguments.whole(0, none, last_portrait);
  if (!number) return;
  if (*number == none) {
    remove_portrait(typer);
  } else if (const ClassRef type = find_class(portrait_classes[*number])) {
    show_portrait(typer, *type);
  }
}

void set_emotion(text_typer& typer, const Arguments& arguments) {
  const auto emotion = arguments.whole(0);
  if (!emotion) return;
  typer._face->emotion = *emotion;
  if (typer._face_linked == none) return;
  // Several live portraits may carry the linked id, and each of them takes the emotion.
  for (auto& portrait : all<face>()) {
    if (portrait.face_id == typer._face_linked) portrait.emotion = *emotion;
  }
}

/// Adds {NAME_link id} and {NAME_unlink}. Whoever is let go in mid-sentence stops talking.
void add_link_commands(TyperCommands& commands, const std::string& name, int text_typer::*link) {
  const auto relink = [link](text_typer& typer, int id) {
    // Has to come before the new id is stored, while the field still names the figure that is let
    // go.
    typer.set_linked_talking(false);
    typer.*link = id;
  };
  // The table keeps these functions after this call has returned, so they capture by value.
  commands.add(name + "_link", [relink](text_typer& typer, const Arguments& arguments) {
    if (const auto id = arguments.whole(0)) relink(typer, *id);
  });
  commands.add(name + "_unlink",
               [relink](text_typer& typer, const Arguments&) { relink(typer, none); });
}

}  // namespace

void add_speaker_commands(TyperCommands& commands) {
  commands.add("voice", sets_whole(&text_typer::_voice, static_cast<int>(VoiceGroup::silent),
                                   static_cast<int>(VoiceGroup::brenox)));
  commands.add("voice_single", fix_voice_member);
  commands.add("sound", play_sound);

  commands.add("face", choose_portrait);
  commands.add("face_emotion", set_emotion);
  add_link_commands(commands, "face", &text_typer::_face_linked);
  add_link_commands(commands, "char", &text_typer::_char_linked);
}
