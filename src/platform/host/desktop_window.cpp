/*
 * Runs the game's SDL window and feeds the player's devices into Input. Sizes come in two units:
 * drawable pixels for the picture, and desktop points for the window and the mouse. Each poll
 * drains SDL's queue, passing key events to the keyboard and every event to the pointers and
 * gamepads, and then renews the rumble; present shows the finished frame.
 */
#include "platform/host/desktop_window.h"

#include <SDL.h>

#include "platform/graphics/sdl_image.h"

namespace {

void set_icon(SDL_Window* window, const std::string& file) {
  const Picture icon = Picture::load_png(file);
  if (!icon.rgba.empty()) SDL_SetWindowIcon(window, as_sdl_image(icon).get());
}

/// 0 when it is not known.
int refresh_rate(SDL_Window* window) {
  // Zeroed first, so that a failed query leaves a rate of 0.
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return mode.refresh_rate;
}

}  // namespace

DesktopWindow::DesktopWindow(const WindowOptions& options) : gl_(options) {
  SDL_SetWindowMinimumSize(sdl_window(), options.size.width / 2, options.size.height / 2);
  if (!options.icon_file.empty()) set_icon(sdl_window(), options.icon_file);
  // Otherwise an input method would swallow the letter keys.
  SDL_StopTextInput();
}

Size DesktopWindow::size() const {
  Size pixels;
  SDL_GL_GetDrawableSize(sdl_window(), &pixels.width, &pixels.height);
  return pixels;
}

Size DesktopWindow::size_in_points() const {
  Size points;
  SDL_GetWindowSize(sdl_window(), &points.width, &points.height);
  return points;
}

void DesktopWindow::set_size(Size size) {
  const bool windowed = !is_fullscreen();
  // Without this, asking again for the present size would pull a window that the player has moved
  // back to the centre.
  if (windowed && size == size_in_points()) return;
  SDL_SetWindowSize(sdl_window(), size.width, size.height);
  if (windowed) {
    // The display is the one that the window is on now, so a resize does not send it to another
    // screen.
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(sdl_window()));
    SDL_SetWindowPosition(sdl_window(), centered, centered);
  }
}

bool DesktopWindow::is_fullscreen() const {
  return SDL_GetWindowFlags(sdl_window()) & SDL_WINDOW_FULLSCREEN;
}

void DesktopWindow::set_fullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(sdl_window(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::show_message(const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowTitle(sdl_window()),
                               text.c_str(), sdl_window()) != 0) {
    log_message(text);
  }
}

bool DesktopWindow::poll(Input& input, const GuiMapping& gui) {
  // Measured once for the whole queue: a resize among these events counts from the next poll on.
  const PointerSpace space{size_in_points(), size(), gui};
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) keyboard_.handle(event.key, input);
    // Keys let go while another window has the focus send no release here, and would otherwise
    // stay down.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      keyboard_.release_all(input);
    }
    pointers_.handle(event, space, input);
    gamepads_.handle(event, input);
  }
  gamepads_.rumble(input);
  return open;
}

void DesktopWindow::present(int frames_per_second) {
  // Waiting for the display prevents tearing, but a slower display would slow the game. One of
  // 59.94 Hz may call itself 59.
  const bool wait = refresh_rate(sdl_window()) >= frames_per_second - 1;
  // The optional starts empty, which equals neither true nor false, so the first frame always sets
  // the interval. At 60 frames a second, a display of 59 Hz is waited for and one of 50 Hz is not.
  if (wait != waits_for_display_) SDL_GL_SetSwapInterval(wait ? 1 : 0);
  waits_for_display_ = wait;
  SDL_GL_SwapWindow(sdl_window());
}
