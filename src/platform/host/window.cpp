/*
 * Only `Video::window` gets a desktop window; every other mode, with or without OpenGL, is served
 * by the hidden one.
 */
#include "platform/host/window.h"

#include <cstdio>

#include "platform/host/desktop_window.h"
#include "platform/host/hidden_window.h"

void Window::log_message(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

std::unique_ptr<Window> open_window(const WindowOptions& options) {
  if (options.video == Video::window) return std::make_unique<DesktopWindow>(options);
  return std::make_unique<HiddenWindow>(options);
}
