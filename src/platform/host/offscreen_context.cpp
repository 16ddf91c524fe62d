/*
 * Makes an OpenGL context current with neither window nor drawing surface, through Mesa's
 * surfaceless EGL platform. The display must be open and the API bound before the context is
 * created, which holds because display_ is declared, and so initialized, before context_. Each
 * step that fails throws the same StartupError.
 */
#include "platform/host/offscreen_context.h"

#include <epoxy/egl.h>

#include "platform/base/startup_error.h"

namespace {

StartupError no_opengl() {
  return StartupError(
      "OpenGL 3.3 is not available without a display. Install Mesa's EGL and its software "
      "renderer (on Debian: libegl1, libegl-mesa0 and libgl1-mesa-dri).");
}

// The display is never terminated: the driver stays loaded for the process's next context.
EGLDisplay open_display() {
  // Asked first, because the call below needs both EGL and this extension.
  if (!epoxy_has_egl() ||
      !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) {
    throw no_opengl();
  }
  EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  // EGL makes OpenGL ES contexts unless it is told otherwise, so desktop OpenGL is bound before
  // create_context() runs.
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_API)) throw no_opengl();
  return display;
}

EGLContext create_context(EGLDisplay display) {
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

OffscreenContext::OffscreenContext()
    : display_(open_display()), context_(create_context(display_)) {
  if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
    throw no_opengl();
  }
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context that is still current, so it is released first.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}
