#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/geometry.h"

/// Pixels in memory: red, green, blue and alpha bytes, top row first.
struct Picture {
  static constexpr int bytes_per_pixel = 4;

  Size size;
  std::vector<std::uint8_t> rgba;

  /// Transparent black.
  static Picture blank(Size size);
  /// Empty when the file is missing or broken.
  static Picture load_png(const std::string& path);
  bool save_png(const std::string& path) const;

  /// Outside the picture all is transparent black.
  Color color_at(int x, int y) const;
  int alpha_at(int x, int y) const;

  /// The first byte of a pixel that lies inside the picture.
  std::uint8_t* pixel(int x, int y) { return &rgba[offset(x, y)]; }
  const std::uint8_t* pixel(int x, int y) const { return &rgba[offset(x, y)]; }

 private:
  bool contains(int x, int y) const {
    return x >= 0 && y >= 0 && x < size.width && y < size.height;
  }
  std::size_t offset(int x, int y) const {
    return (static_cast<std::size_t>(y) * size.width + x) * bytes_per_pixel;
  }
};
