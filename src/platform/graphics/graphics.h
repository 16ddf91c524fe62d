// The frame loop's side of drawing. Game code needs only draw.h and draw_state.h.
#pragma once

#include <memory>
#include <string>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/graphics/display.h"
#include "platform/graphics/picture.h"
#include "platform/graphics/surface.h"

class Graphics {
 public:
  /// With `video`, an OpenGL context must be current. Throws StartupError for a missing or broken
  /// data file.
  Graphics(const AssetCatalog& assets, const std::string& data_folder, Size game_size, bool video);
  ~Graphics();

  /// Starts a frame for a window of that many pixels. At first only surfaces can be drawn into.
  void begin_frame(Size window);
  /// Clears the game surface and draws into it, showing `view` turned by `angle` about its centre.
  void begin_room(Rect view, double angle, Color background);
  /// Clears the window to black and draws onto it, in its pixels.
  void begin_window();
  /// Draws onto the window, in GUI pixels.
  void begin_gui(const GuiMapping& gui);
  /// Whether nothing has been drawn since `begin_gui`.
  bool is_gui_blank();
  void end_frame();

  /// Waits until all drawing so far is done.
  void finish();
  /// The last frame drawn; empty without video.
  Picture read_window();
  Picture read_surface(SurfaceId surface);
  /// In the last frame drawn.
  int draw_calls() const;

  struct State;
  State& state() { return *state_; }

 private:
  std::unique_ptr<State> state_;
};

Graphics& graphics();
