#include "platform/host/desktop_window.h"

#include <SDL.h>

#include <string_view>

#include "platform/base/startup_error.h"
#include "platform/graphics/sdl_image.h"

namespace {

void set_hints() {
  // Input makes the mouse and the first finger stand in for each other; SDL's copies would double.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __LINUX__
  // Looking for Wayland where it cannot be would only print a confusing complaint.
  if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
  }
#endif
}

/// With no display SDL settles for a driver whose windows nobody can see.
bool has_display() {
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string_view driver = name ? name : "";
  return !driver.empty() && driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

SDL_Window* create_window(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          options.size.width, options.size.height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

void set_icon(SDL_Window* window, const std::string& file) {
  const Picture icon = Picture::load_png(file);
  if (!icon.rgba.empty()) SDL_SetWindowIcon(window, as_sdl_image(icon).get());
}

/// 0 when it is not known.
int refresh_rate(SDL_Window* window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
  return mode.refresh_rate;
}

}  // namespace

DesktopWindow::Sdl::Sdl() {
  set_hints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !has_display()) {
    SDL_Quit();
    throw StartupError(
        "There is no display to open a window on. Start the game from a desktop session, or set "
        "DISPLAY.");
  }
  // The game plays without gamepads should this fail.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

DesktopWindow::Sdl::~Sdl() { SDL_Quit(); }

DesktopWindow::DesktopWindow(const WindowOptions& options)
    : window_(create_window(options), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) {
    throw StartupError("OpenGL 3.3 is not available (" + std::string(SDL_GetError()) +
                       "). Update the graphics driver, or install Mesa's software renderer (on "
                       "Debian: libgl1 and libgl1-mesa-dri).");
  }
  SDL_SetWindowMinimumSize(window_.get(), options.size.width / 2, options.size.height / 2);
  if (!options.icon_file.empty()) set_icon(window_.get(), options.icon_file);
  // Otherwise an input method would swallow the letter keys.
  SDL_StopTextInput();
}

Size DesktopWindow::size() const {
  Size pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.width, &pixels.height);
  return pixels;
}

Size DesktopWindow::size_in_points() const {
  Size points;
  SDL_GetWindowSize(window_.get(), &points.width, &points.height);
  return points;
}

void DesktopWindow::set_size(Size size) {
  const bool windowed = !is_fullscreen();
  if (windowed && size == size_in_points()) return;
  SDL_SetWindowSize(window_.get(), size.width, size.height);
  if (windowed) {
    const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(SDL_GetWindowDisplayIndex(window_.get()));
    SDL_SetWindowPosition(window_.get(), centered, centered);
  }
}

bool DesktopWindow::is_fullscreen() const {
  return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN;
}

void DesktopWindow::set_fullscreen(bool fullscreen) {
  SDL_SetWindowFullscreen(window_.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void DesktopWindow::show_message(const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, SDL_GetWindowTitle(window_.get()),
                               text.c_str(), window_.get()) != 0) {
    log_message(text);
  }
}

bool DesktopWindow::poll(Input& input, const GuiMapping& gui) {
  const PointerSpace space{size_in_points(), size(), gui};
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) keyboard_.handle(event.key, input);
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
  const bool wait = refresh_rate(window_.get()) >= frames_per_second - 1;
  if (wait != waits_for_display_) SDL_GL_SetSwapInterval(wait ? 1 : 0);
  waits_for_display_ = wait;
  SDL_GL_SwapWindow(window_.get());
}
