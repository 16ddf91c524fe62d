/*
 * Registers the music, screen, input, demo and tween functions as scripts that markup can call. It
 * first states which enum numbers and tween targets are accepted, because binding a row needs
 * those specialisations. Simple functions are bound directly and take their argument kinds from
 * their signatures. The others go through lambdas that fill a struct, or that choose a shorter
 * call when trailing arguments are left out.
 */
#include "core/demo/demo.h"
#include "core/frame_skip.h"
#include "core/music/music.h"
#include "core/screen/border.h"
#include "core/screen/camera.h"
#include "core/screen/fader.h"
#include "core/tween/tween_by_name.h"
#include "text/scripts/built_in_scripts.h"

// Every number between the two ends is accepted, so the range relies on the enum having no gaps,
// and a value added beyond the last one stays closed to scripts until this is widened.
template <>
struct ScriptEnum<InputAction> : ScriptEnumRange<InputAction::up, InputAction::menu> {};

template <>
struct ScriptEnum<InputState> : ScriptEnumRange<InputState::none, InputState::released> {};

template <>
struct ScriptEnum<InputType> : ScriptEnumRange<InputType::keyboard, InputType::mouse> {};

/// A drawn curve has no number that a script could pass.
template <>
struct ScriptEnum<anim_tween> : ScriptEnumRange<anim_tween::linear, anim_tween::bounce> {};

// Together with the range of anim_tween, this limits the curves that Anim_Create can be given by
// number.
template <>
struct ScriptEnum<anim_ease> : ScriptEnumRange<anim_ease::in, anim_ease::in_out> {};

/// A class by its name, its instances' tweens, or `global`; or one tween by its id.
template <>
struct ScriptParameter<TweenTarget> {
  static std::optional<TweenTarget> take(const Arguments& arguments, std::size_t index) {
    // Tested before the class lookup, so this word means the global scope even if a class bears
    // the same name.
    if (arguments.string(index) == "global") return GlobalScope{};
    if (arguments.string(index)) {
      // A name that matches no class refuses the argument, and the script is not called.
      const auto type = ScriptParameter<ClassRef>::take(arguments, index);
      return type ? std::optional<TweenTarget>(*type) : std::nullopt;
    }
    const auto id = script_whole(arguments, index);
    // Ids run downwards from -10: -10 and -11 are taken, while -9 and all positive numbers are
    // refused. That also refuses -1, which means none for a class parameter.
    if (!id || *id > first_tween_id) return std::nullopt;
    return TweenId{*id};
  }

  static constexpr int first_tween_id = -10;
};

namespace {

void add_music_scripts(ScriptTable& scripts) {
  // Takes the arguments unbound, so that the loop points are read straight into the struct and
  // those left out keep its own defaults.
  scripts.add("BGM_Play", [](const Arguments& arguments) {
    int slot = 0;
    Sound track;
    MusicLoop points;
    ScriptArguments read(arguments);
    // The slot and track must be there; the rest fill up in order, so an end can be given only
    // after a loop and a start.
    read(slot, track).optional(points.loop, points.start, points.end);
    // Nothing is played when an argument was refused or left over, even if the earlier ones were
    // already read.
    if (read.done()) BGM_Play(slot, track, points);
  });
  scripts.add("BGM_Stop", BGM_Stop);
  scripts.add("BGM_Pause", BGM_Pause);
  scripts.add("BGM_Resume", BGM_Resume);
  scripts.add("BGM_SetPitch", BGM_SetPitch);
  scripts.add("BGM_SetVolume", [](int slot, double volume, std::optional<double> frames) {
    // Leaving out the frames leaves the length of the change to BGM_SetVolume.
    frames ? BGM_SetVolume(slot, volume, *frames) : BGM_SetVolume(slot, volume);
  });
  scripts.add("BGM_Fade", BGM_Fade);
}

void add_screen_scripts(ScriptTable& scripts) {
  scripts.add("Camera_Shake", [](const Arguments& arguments) {
    CameraShake shake;
    ScriptArguments read(arguments);
    // Two numbers are enough: with 4 4 only x and y are set, and the other six fields keep the
    // defaults of CameraShake.
    read(shake.x, shake.y);
    read.optional(shake.speed_x, shake.speed_y, shake.random_x, shake.random_y, shake.decrease_x,
                  shake.decrease_y);
    if (read.done()) Camera_Shake(shake);
  });
  scripts.add(
      "Fader_Fade", [](double start, double target, double frames, std::optional<double> delay) {
        // The delay is the fourth argument, and without it Fader_Fade's own choice applies.
        delay ? Fader_Fade(start, target, frames, *delay) : Fader_Fade(start, target, frames);
      });
  scripts.add("Fader_Clear", Fader_Clear);
  scripts.add("Border_SetEnabled", [](bool enabled, std::optional<bool> blur) {
    blur ? Border_SetEnabled(enabled, *blur) : Border_SetEnabled(enabled);
  });
  scripts.add("Border_SetSprite",
              [](Sprite sprite, std::optional<bool> fade, std::optional<double> frames) {
                // Arguments fill the parameters in order, so frames are there only when fade is
                // too. The three shapes of call are the sprite alone, the sprite with fade, and
                // all three.
                if (frames) {
                  Border_SetSprite(sprite, fade.value_or(true), *frames);
                } else {
                  fade ? Border_SetSprite(sprite, *fade) : Border_SetSprite(sprite);
                }
              });
  scripts.add("Game_SetFrameSkip", Game_SetFrameSkip);
}

void add_input_scripts(ScriptTable& scripts) {
  // Markup passes four flat arguments, and the last three are gathered into the one binding that
  // Input_Bind takes.
  scripts.add("Input_Bind", [](InputAction action, InputType type, int device, int button) {
    Input_Bind(action, InputBinding{type, device, button});
  });
  scripts.add("Input_Unbind", Input_Unbind);
  scripts.add("Input_SetStateOverride", Input_SetStateOverride);
  scripts.add("Input_RemoveStateOverride", Input_RemoveStateOverride);
}

// Bound without lambdas, so each row needs exactly the arguments that its function declares,
// unless a trailing one is a std::optional.
void add_demo_scripts(ScriptTable& scripts) {
  scripts.add("Demo_AddInput", Demo_AddInput);
  scripts.add("Demo_RemoveInput", Demo_RemoveInput);
  scripts.add("Demo_ClearInput", Demo_ClearInput);
  scripts.add("Demo_StartRecording", Demo_StartRecording);
  scripts.add("Demo_StopRecording", Demo_StopRecording);
  scripts.add("Demo_PauseRecording", Demo_PauseRecording);
  scripts.add("Demo_ResumeRecording", Demo_ResumeRecording);
  scripts.add("Demo_StartPlaying", Demo_StartPlaying);
  scripts.add("Demo_StopPlaying", Demo_StopPlaying);
  scripts.add("Demo_PausePlaying", Demo_PausePlaying);
  scripts.add("Demo_ResumePlaying", Demo_ResumePlaying);
}

void add_tween_scripts(ScriptTable& scripts) {
  // Seven arguments are required and three may follow, which stays below the table's limit of 15.
  scripts.add("Anim_Create",
              [](TweenTarget target, std::string name, anim_tween kind, anim_ease ease,
                 double start, double change, double frames, std::optional<double> delay,
                 std::optional<double> arg0, std::optional<double> arg1) {
                // Unlike the rows that make a shorter call, this one states the fallbacks itself:
                // a delay, arg0 or arg1 that is left out becomes 0.
                Anim_Create(target, name,
                            {.curve = {kind, ease},
                             .from = start,
                             .change = change,
                             .frames = frames,
                             .delay = delay.value_or(0),
                             .arg0 = arg0.value_or(0),
                             .arg1 = arg1.value_or(0)});
              });
  scripts.add("Anim_Destroy",
              [](TweenTarget target, std::optional<std::string> name, std::optional<bool> skip) {
                // Skip comes after the name, so markup has to give a name in order to pass it.
                // Left out, it counts as false and the tween ends where it is.
                Anim_Destroy(target, name.value_or(""),
                             skip.value_or(false) ? TweenEnd::skip_to_end : TweenEnd::where_it_is);
              });
}

}  // namespace

// Runs after the belongings' rows and before the text's. Moving a group here changes the numbers
// by which markup can call its scripts, but not their names.
void add_service_scripts(ScriptTable& scripts) {
  add_music_scripts(scripts);
  add_screen_scripts(scripts);
  add_input_scripts(scripts);
  add_demo_scripts(scripts);
  add_tween_scripts(scripts);
}
