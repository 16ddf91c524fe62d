#pragma once

/// An OpenGL 3.3 context with no window behind it, current for as long as it lives.
class OffscreenContext {
 public:
  /// Throws StartupError where there is none to be had.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_;
  void* context_;
};
