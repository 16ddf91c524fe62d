// All text reaches the screen through a typer, which types markup (see markup/markup_reader.h) one
// glyph at a time:
//
//   TextTyper_Add(60, 340, -100, "{scale 2}{speed 2}* The bell is quiet.{pause}{end}");
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"
#include "text/face.h"
#include "text/markup/macros.h"
#include "text/text_single.h"
#include "text/typer_groups.h"

/// x, y is the top-left corner of the first line; the glyphs follow when it moves.
class text_typer : public Instance {
  INSTANCE_CLASS(text_typer, Instance);

  /// Of `_choice`, `_voice_single` and the two links.
  static constexpr int none = -1;

  // For the owner to write.
  std::string text;
  SurfaceId _surface_target = SurfaceId::none;
  bool override_alpha_enabled = false;
  double override_alpha = 1;
  bool override_color_text_enabled = false;
  CornerColors override_color_text = all_corners(Color::white);

  // For the owner to read.
  double width = 0;                          ///< The furthest that the pen went, on any page.
  double height = 0;                         ///< Counts only the lines that a line break ended.
  std::vector<Ref<text_single>> _list_inst;  ///< This page's glyphs. Blanks have none.
  bool _paused = false;                      ///< It waits for confirm.

  // Pacing.
  int _speed = 0;  ///< Frames of waiting after each letter.
  int _char_frame_remain = 0;
  int _sleep = 0;
  bool _skippable = true;
  bool _skipping = false;
  bool _instant = false;
  bool _skip_space = true;
  VoiceGroup _voice = VoiceGroup::quib;
  int _voice_single = none;

  // The look of the glyphs to come.
  FontGroup _font = FontGroup::dialog;
  double _scale_x = 1;
  double _scale_y = 1;
  double _space_x = 0;
  double _space_y = 0;
  double _angle = 0;  ///< Turns the whole block about x, y.
  bool _shadow = false;
  bool _outline = false;
  CornerColors _color_text = all_corners(Color::white);
  CornerColors _color_shadow = {rgb(49, 49, 79), rgb(49, 49, 79), rgb(15, 15, 115),
                                rgb(15, 15, 115)};
  CornerColors _color_outline = all_corners(rgb(110, 110, 110));
  double _shadow_x = 0.5;
  double _shadow_y = 0.5;
  double _alpha = 1;
  double _alpha_text = 1;
  double _alpha_shadow = 1;
  double _alpha_outline = 1;
  bool _rainbow = false;
  TextEffect _effect = TextEffect::none;
  bool _gui = false;

  // The pen, from x, y and before turning.
  double _char_x = 0;
  double _char_y = 0;

  int _choice = none;  ///< The highlighted option, 0 or 1, while a choice is open.
  std::array<Vec2, 2> _choice_spots;
  std::string _choice_macro;

  Ref<face> _face;
  int _face_linked = none;
  int _char_linked = none;
  MacroTable _map_macro = built_in_macros();

  /// One frame's typing, at once: an instant text is complete without waiting for End Step.
  void type_now();
  bool is_finished() const { return _char_proc >= text.size(); }

  // What the commands are made of.
  void pause();
  /// Puts markup where it is read next.
  void insert(std::string_view markup);
  void type_sprite(Sprite sprite, double frame);
  void clear_page();
  /// Moves what is typed to where x, y and `_angle` now put it.
  void place_glyphs();
  /// Where the choice marker stands for a label that is typed next.
  Vec2 spot_before_pen() const;
  /// The linked portraits and the linked figure.
  void set_linked_talking(bool talking) const;

  void on_create() override;
  void on_end_step() override { type_now(); }
  void on_draw() override;
  void on_draw_gui() override;
  void on_cleanup() override;

 private:
  void read_keys();
  void steer_choice();
  bool is_hurried() const { return _skipping || _instant; }
  bool may_type() const;
  void type_run();
  void play_voice();
  void update_speakers() const;
  void update_glyphs() const;
  void draw_choice_marker() const;

  void type_letter(std::string_view letter);
  void break_line();
  text_single& add_glyph(Vec2 from_pen);
  void advance_pen(double letter_width, const GroupFont& font);
  double line_height() const;

  std::size_t _char_proc = 0;       ///< The reading position, in bytes.
  std::size_t _inserted_bytes = 0;  ///< Since the last pause.
  bool _voice_played = false;
  std::vector<Vec2> _list_inst_offset;  ///< For each glyph, from x, y and before turning.
  Vec2 _origin_previous;                ///< Where the glyphs were last placed from,
  double _angleprevious = 0;            ///< and at which angle.
};

text_typer& TextTyper_Add(double x, double y, double depth, std::string text);
inline text_typer& TextTyper_Add(double x, double y, std::string text) {
  return TextTyper_Add(x, y, -1000, std::move(text));
}

/// How far a typer of the group moves its pen at scale 1 over one line of markup; the line's
/// commands are read but not obeyed.
double plain_width(FontGroup group, std::string_view line);

/// The command that makes a typer draw into a surface.
std::string surface_command(SurfaceId surface);
