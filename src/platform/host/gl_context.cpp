#include "platform/host/gl_context.h"

#include <SDL.h>
#include <epoxy/egl.h>

#include <string>
#include <string_view>

#include "platform/base/startup_error.h"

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

StartupError no_desktop_opengl() {
  return StartupError("OpenGL 3.3 is not available (" + std::string(SDL_GetError()) +
                      "). Update the graphics driver, or install Mesa's software renderer (on "
                      "Debian: libgl1 and libgl1-mesa-dri).");
}

StartupError no_offscreen_opengl() {
  return StartupError(
      "OpenGL 3.3 is not available without a display. Install Mesa's EGL and its software "
      "renderer (on Debian: libegl1, libegl-mesa0 and libgl1-mesa-dri).");
}

/// Null where EGL cannot draw without a display.
EGLDisplay surfaceless_display() {
  if (!epoxy_has_egl() ||
      !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    return EGL_NO_DISPLAY;
  }
  return eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
}

EGLContext create_egl_context(EGLDisplay display) {
  // clang-format off
  const EGLint wanted[] = {
      EGL_CONTEXT_MAJOR_VERSION, 3,
      EGL_CONTEXT_MINOR_VERSION, 3,
      EGL_CONTEXT_OPENGL_PROFILE_MASK, EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
      EGL_NONE};
  // clang-format on
  return eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, wanted);
}

}  // namespace

GlContext::GlContext(const WindowOptions& options) : offscreen_(options.video == Video::offscreen) {
  try {
    open(options);
  } catch (...) {
    close();
    throw;
  }
}

GlContext::~GlContext() { close(); }

void GlContext::open(const WindowOptions& options) {
  if (offscreen_) {
    display_ = surfaceless_display();
    if (!display_ || !eglInitialize(display_, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) {
      throw no_offscreen_opengl();
    }
    context_ = create_egl_context(display_);
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
      throw no_offscreen_opengl();
    }
    return;
  }

  set_hints();
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !has_display()) {
    throw StartupError(
        "There is no display to open a window on. Start the game from a desktop session, or set "
        "DISPLAY.");
  }
  // The game plays without gamepads should this fail.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
  window_ = create_window(options);
  context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  if (!context_) throw no_desktop_opengl();
}

void GlContext::close() {
  if (offscreen_) {
    if (context_) {
      eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
      eglDestroyContext(display_, context_);
    }
    // A display stays open, threads and all, until it is terminated, even with no context left.
    if (display_) {
      eglTerminate(display_);
      eglReleaseThread();
    }
    return;
  }

  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  // This closes the connection to the display, and with it the driver.
  SDL_Quit();
}
