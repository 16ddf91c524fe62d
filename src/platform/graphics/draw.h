// Everything a draw handler can put on the screen. A sprite, font or surface that does not exist
// draws nothing. Without video, and outside the draw phases, every call does nothing.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/graphics/surface.h"

/// Where and how a picture is drawn. It is scaled and turned about its origin, which lands on x, y.
struct Pose {
  double x = 0;
  double y = 0;
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;
  Color tint = Color::white;
  double alpha = 1;
};

/// Top-left, top-right, bottom-left, bottom-right.
using CornerColors = std::array<Color, 4>;
constexpr CornerColors all_corners(Color color) { return {color, color, color, color}; }

enum class Align { start, center, end };

struct TextStyle {
  CornerColors colors = all_corners(Color::white);
  double alpha = 1;
  double scale_x = 1;
  double scale_y = 1;
  double angle = 0;
  Align align_x = Align::start;
  Align align_y = Align::start;
};

namespace draw {

/// The frame is rounded down and wraps. A sprite with a `cap` stretches only between its ends.
void sprite(Sprite sprite, double frame, const Pose& pose);
/// Fills a rectangle, whatever the sprite's origin.
void sprite_stretched(Sprite sprite, double frame, Rect area, Color tint = Color::white,
                      double alpha = 1);
/// The origin is the part's top-left corner.
void sprite_part(Sprite sprite, double frame, Rect part, const Pose& pose);

void surface(SurfaceId surface, const Pose& pose = {});
void surface_part(SurfaceId surface, Rect part, const Pose& pose);

/// UTF-8; "\n" starts a new line, and a broken sequence shows U+FFFD.
void text(Font font, std::string_view text, Vec2 at, const TextStyle& style = {});

void rectangle(Rect area, Color color, double alpha = 1);
void rectangle_outline(Rect area, Color color, double alpha = 1);
void rounded_rectangle(Rect area, double radius, Color color, double alpha = 1);
void line(Vec2 from, Vec2 to, double width, Color color, double alpha = 1);
void disc(Vec2 center, double radius, Color color, double alpha = 1);
void circle_outline(Vec2 center, double radius, Color color, double alpha = 1);
/// Three corners a triangle.
void triangles(std::span<const Vec2> corners, Color color, double alpha = 1);

/// Fills the whole target without blending. The channel mask applies.
void clear(Color color, double alpha);
/// Copies the game surface, as drawn so far this frame, over a surface.
void copy_screen(SurfaceId into);

}  // namespace draw

/// Measures, unscaled. They are the same with and without video.
double text_width(Font font, std::string_view text);
double text_height(Font font, std::string_view text);
