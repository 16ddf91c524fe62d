// Drawing, judged by the pixels that come out.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>

#include "platform/base/startup_error.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Rows = std::vector<std::string>;

// Pictures are written as rows of these letters.
constexpr std::pair<char, Color> palette[] = {
    {'.', Color::black}, {'W', Color::white},  {'R', Color::red},  {'G', Color::green},
    {'B', Color::blue},  {'Y', Color::yellow}, {'C', Color::cyan}, {'M', Color::magenta}};

// Each letter must be in the palette and each row as long as the first, because the size is taken
// from that row and the lookup has no fallback. The pixels are written fully opaque.
void write_picture(const std::string& file, const Rows& rows) {
  Picture picture{{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())}};
  for (const std::string& row : rows) {
    for (const char letter : row) {
      const Color color =
          std::ranges::find(palette, letter, &std::pair<char, Color>::first)->second;
      for (const int byte : {red_of(color), green_of(color), blue_of(color), 255}) {
        picture.rgba.push_back(byte);
      }
    }
  }
  ASSERT_TRUE(picture.save_png(file));
}

/// The picture's top-left corner, with '?' for a colour that has no letter.
Rows rows_of(const Picture& picture, int width, int height = 1) {
  // Colours must match exactly, so even a slightly blended pixel stays a '?'.
  Rows rows(height, std::string(width, '?'));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (const auto& [letter, color] : palette) {
        if (picture.color_at(x, y) == color) rows[y][x] = letter;
      }
    }
  }
  return rows;
}

/// Each glyph is 2 by 2 with an advance of 3, given as its two rows in hexadecimal.
void write_font(const std::string& file, const std::map<int, std::string>& glyphs) {
  std::ofstream out(file);
  out << "STARTFONT 2.1\nFONT test\nSIZE 2 72 72\nFONTBOUNDINGBOX 2 2 0 0\nSTARTPROPERTIES 5\n"
         "PIXEL_SIZE 2\nFONT_ASCENT 2\nFONT_DESCENT 0\nCHARSET_REGISTRY \"ISO10646\"\n"
         "CHARSET_ENCODING \"1\"\nENDPROPERTIES\nCHARS "
      << glyphs.size() << "\n";
  // A row's highest bits are its left pixels: 80 sets only the left one, 40 only the right one and
  // C0 both.
  for (const auto& [code, bits] : glyphs) {
    out << "STARTCHAR c\nENCODING " << code << "\nSWIDTH 1 0\nDWIDTH 3 0\nBBX 2 2 0 0\nBITMAP\n"
        << bits << "\nENDCHAR\n";
  }
  out << "ENDFONT\n";
}

constexpr int one_cell[] = {0};
constexpr int two_cells[] = {0, 1};
constexpr SpriteInfo tile_info{"tile", 0, "tile.png", 2, 2, two_cells};
// The final 2 is the width of the caps: R, G and B, Y keep their size at the ends while the W
// between them stretches.
constexpr SpriteInfo bar_info{"bar", 1, "bar.png", 5, 1, one_cell, 0, 0, {}, 2};
constexpr FontInfo wide_info{"wide", 0, "wide.bdf", 2, 4, 4};
// Characters that this font lacks are looked up in the wide one, which also holds the replacement
// character U+FFFD.
constexpr FontInfo letters_info{"letters", 1, "letters.bdf", 2, 3, 2, 0, &wide_info};
constexpr ShaderInfo mix_info{"mix", 0, "mix.frag"};
constexpr Sprite tile{&tile_info};
constexpr Sprite bar{&bar_info};
constexpr Font letters{&letters_info};
constexpr Shader mix{&mix_info};
constexpr Sprite all_sprites[] = {tile, bar};
constexpr Font all_fonts[] = {Font{&wide_info}, letters};
constexpr Shader all_shaders[] = {mix};

constexpr Size game{16, 16};
constexpr Rect everywhere{0, 0, 16, 16};

// Lets a test put its drawing code into a real frame, since on_draw and on_draw_gui just run
// whatever function is set.
class sketch : public Instance {
  INSTANCE_CLASS(sketch, Instance);
  std::function<void()> in_room = [] {};
  std::function<void()> in_gui = [] {};
  void on_draw() override { in_room(); }
  void on_draw_gui() override { in_gui(); }
};
DEFINE_CLASS(sketch);

class GraphicsTest : public testing::Test {
 protected:
  // The data files must exist before the engine starts, because it refuses to start without them.
  void SetUp() override {
    write_picture("tile.png", {"RGCC", "BWCC"});
    write_picture("bar.png", {"RGWBY"});
    write_font("letters.bdf", {{'L', "80\nC0"}, {'O', "C0\nC0"}});
    write_font("wide.bdf", {{U'中', "C0\n40"}, {U'\uFFFD', "80\n40"}});
    std::ofstream("mix.frag") << R"(#version 330 core
        in vec2 v_uv; in vec4 v_color; out vec4 frag_color;
        uniform sampler2D u_texture, other; uniform float share; uniform vec2 shift;
        void main() {
          frag_color = mix(texture(u_texture, v_uv + shift), texture(other, v_uv), share) * v_color;
        })";
    start(Video::offscreen);
  }

  void start(Video video) {
    engine.reset();
    engine.emplace(
        GameDefinition{
            .size = game,
            .assets = {.sprites = all_sprites, .fonts = all_fonts, .shaders = all_shaders},
            .rooms = {{.room = Room{"studio"}, .size = game}}},
        EngineOptions{.video = video, .audio = AudioOutput::silent, .data_folder = "."});
    // The sketch is created anew with each engine, so a pointer kept from before a restart must
    // not be used.
    artist = &create<sketch>();
  }

  /// The window after one frame.
  Picture drawn(std::function<void()> in_room) {
    // The function stays set after the frame and may refer to the caller's locals, so further
    // frames should be run through here, which replaces it first.
    artist->in_room = std::move(in_room);
    engine->run_frame();
    return graphics().read_window();
  }

  // Declared before the engine and so destroyed after it: the folder outlives the engine that
  // reads from it.
  TemporaryFolder folder;
  std::optional<Engine> engine;
  sketch* artist = nullptr;
};

TEST_F(GraphicsTest, SpritesAreScaledTurnedAndTintedAboutTheirOrigin) {
  // The mirrored sprite at x 3 covers columns 1 and 2, left of its origin. An angle of 90 turns
  // counterclockwise, so the row RG runs upwards. The yellow tint multiplies, which turns blue to
  // black and white to yellow.
  const std::pair<Pose, Rows> cases[] = {
      {{}, {"RG..", "BW..", "...."}},
      {{.scale_x = 2}, {"RRGG", "BBWW", "...."}},
      {{.x = 3, .scale_x = -1}, {".GR.", ".WB.", "...."}},
      {{.y = 2, .angle = 90}, {"GW..", "RB..", "...."}},
      {{.x = 1.5, .y = 0.5}, {".RG.", ".BW.", "...."}},
      {{.tint = Color::yellow}, {"RG..", ".Y..", "...."}},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(rows_of(drawn([&] { draw::sprite(tile, 0, test.first); }), 4, 3), test.second);
  }
}

TEST_F(GraphicsTest, FramesWrapAndPartsStayInsideTheirFrame) {
  const Picture picture = drawn([] {
    // Frame numbers are rounded down and then wrapped: 2.9 gives 2, which is frame 0 of two, and
    // -0.5 gives -1, which is frame 1. The part asks for 4 by 4 pixels from (1, 1), but only the W
    // there lies inside the frame.
    draw::sprite(tile, 2.9, {});
    draw::sprite(tile, -0.5, {.x = 2});
    draw::sprite_part(tile, 0, {1, 1, 4, 4}, {.x = 4});
  });
  EXPECT_THAT(rows_of(picture, 7, 2), ElementsAre("RGCCW..", "BWCC..."));
}

TEST_F(GraphicsTest, CapsKeepTheirSize) {
  // The first number is the drawn width in pixels. At 8 the caps keep two pixels each and W fills
  // the other four; at 2 both caps no longer fit and shrink to one pixel each. A negative width
  // mirrors the bar to the left of x 8.
  const std::pair<double, std::string> cases[] = {
      {5, "........RGWBY..."}, {8, "........RGWWWWBY"}, {-7, ".YBWWWGR........"},
      {2, "........RY......"}, {0, "................"},
  };
  for (const auto& test : cases) {
    const Picture picture =
        drawn([&] { draw::sprite(bar, 0, {.x = 8, .scale_x = test.first / 5}); });
    EXPECT_THAT(rows_of(picture, 16), ElementsAre(test.second));
  }
}

TEST_F(GraphicsTest, ShapesCoverTheirPixelsExactlyOnce) {
  const Picture picture = drawn([] {
    // With additive blending, a pixel covered twice shows up as too bright. The full colours above
    // would hide that, so the rounded rectangle uses a red of 100, which would become 200.
    const draw::Blending adding(Blend::additive);
    draw::rectangle_outline({0, 0, 4, 4}, Color::red);
    draw::disc({6, 2}, 2, Color::green);
    draw::line({9, 0}, {9, 3}, 2, Color::blue);
    draw::triangles(std::array<Vec2, 3>{{{11, 0}, {14.2, 0}, {11, 3.2}}}, Color::white);
    draw::rounded_rectangle({0, 6, 16, 16}, 4, rgb(100, 0, 0));
  });
  EXPECT_THAT(rows_of(picture, 15, 4), ElementsAre("RRRR.GG.BB.WWW.", "R..RGGGGBB.WW..",
                                                   "R..RGGGGBB.W...", "RRRR.GG........"));
  EXPECT_EQ(picture.color_at(0, 6), Color::black);
  // Column 4 is where corners with a radius of 4 meet the straight middle, the likeliest place for
  // an overlap or a gap.
  for (int y = 6; y < 16; ++y) EXPECT_EQ(picture.color_at(4, y), rgb(100, 0, 0)) << y;
}

TEST_F(GraphicsTest, BlendModesAndChannelMasks) {
  // Red 200 at an alpha of 0.5 is drawn over red 100 at 0.2.
  const struct {
    Blend blend;
    Channels channels;
    int red, alpha;
  } cases[] = {
      {Blend::normal, Channels::all, 150, 153},    {Blend::additive, Channels::all, 200, 179},
      {Blend::max, Channels::all, 122, 153},       {Blend::off, Channels::all, 200, 128},
      {Blend::off, Channels::color_only, 200, 51}, {Blend::off, Channels::alpha_only, 100, 128},
  };
  const Surface paper(game);
  // Normal gives a red of 200 * 0.5 + 100 * 0.5 = 150 and an alpha of 0.5 + 0.2 * 0.5 = 0.6, or
  // 153. Additive keeps all of the old red, 100 + 100. Max is no plain maximum: the old red is
  // weighted by what the new one lacks, 100 + 100 * (1 - 200 / 255) = 122. A masked channel keeps
  // its old value, 51 for the alpha and 100 for the red.
  for (const auto& test : cases) {
    drawn([&] {
      const draw::Into into(paper);
      draw::clear(rgb(100, 0, 0), 0.2);
      const draw::Blending blending(test.blend);
      const draw::Writing writing(test.channels);
      draw::rectangle(everywhere, rgb(200, 0, 0), 0.5);
    });
    const Picture picture = graphics().read_surface(paper);
    EXPECT_NEAR(red_of(picture.color_at(3, 3)), test.red, 1);
    EXPECT_NEAR(picture.alpha_at(3, 3), test.alpha, 1);
  }
}

TEST_F(GraphicsTest, AnAlphaMaskClipsWhatWasDrawnIntoASurface) {
  const Surface paper(game);
  const Picture picture = drawn([&] {
    draw::clear(Color::blue, 0);
    {
      const draw::Into into(paper);
      draw::rectangle({0, 0, 3, 1}, Color::red);
      const draw::Writing alpha(Channels::alpha_only);
      const draw::Blending off(Blend::off);
      // From here only alpha is written, without blending: zero everywhere, then one in columns 2
      // and 3. Red covers columns 0 to 2, so it survives only in column 2, while column 3 becomes
      // opaque over a blank surface and shows black.
      draw::clear(Color::white, 0);
      draw::rectangle({2, 0, 4, 1}, Color::white);
    }
    draw::surface(paper);
  });
  EXPECT_THAT(rows_of(picture, 5, 2), ElementsAre("BBR.B", "BBBBB"));
  // The frame was cleared with an alpha of 0, yet the game surface must read as opaque.
  EXPECT_EQ(graphics().read_surface(game_surface()).alpha_at(0, 0), 255);
}

TEST_F(GraphicsTest, SkippingTheBlankPartOfASurfaceNeverShows) {
  const Surface paper(game);
  const auto shown = [&](Blend blend, const std::function<void()>& change) {
    const Picture picture = drawn([&] {
      draw::clear(Color::blue, 1);
      {
        const draw::Into into(paper);
        change();
      }
      const draw::Blending blending(blend);
      draw::surface(paper, {.x = 5, .scale_x = -1});
    });
    return rows_of(picture, 5)[0];
  };
  // The surface keeps its content between these calls, and mirroring at x 5 moves column 1 to 3
  // and column 3 to 1. With blending off, the blank part must not be skipped, because it has to
  // replace the blue.
  EXPECT_EQ(shown(Blend::normal, [] { draw::rectangle({1, 0, 2, 1}, Color::red); }), "BBBRB");
  EXPECT_EQ(shown(Blend::normal, [] { draw::rectangle({3, 0, 4, 1}, Color::green); }), "BGBRB");
  EXPECT_EQ(shown(Blend::off, [] {}), ".G.R.");
  EXPECT_EQ(shown(Blend::normal, [] { draw::clear(Color::white, 1); }), "WWWWW");
}

TEST_F(GraphicsTest, TheViewZoomsAndTurnsAlsoOnACopyOfTheScreen) {
  // The view shows 8 room units on 16 pixels, so everything doubles. Turned by 90, its top right
  // corner comes out at the top left, which is where the sprite at x 106 lies.
  scene().view() = {.x = 100, .y = 100, .width = 8, .height = 8, .angle = 90};
  const Surface copy(game);
  const Picture picture = drawn([&] {
    draw::sprite(tile, 0, {.x = 106, .y = 100});
    draw::copy_screen(copy);
    const draw::Into into(copy);
    // Makes drawing into the copy follow the view too, so the cyan unit lands beside the sprite.
    // It must appear in the copy only, not on the screen.
    const draw::InSpace room(Space::room);
    draw::rectangle({107, 102, 108, 103}, Color::cyan);
  });
  EXPECT_THAT(rows_of(picture, 6, 3), ElementsAre("GGWW..", "GGWW..", "RRBB.."));
  EXPECT_THAT(rows_of(graphics().read_surface(copy), 6, 3),
              ElementsAre("GGWWCC", "GGWWCC", "RRBB.."));
}

TEST_F(GraphicsTest, TheGuiLayerFollowsTheGameAreaAndReachesBeyondIt) {
  // The 16 by 16 game is doubled to 32 by 32, which leaves bars of 4 pixels at the sides. The GUI
  // rectangle starts one unit left of the game, so it covers window columns 2 to 5 and reaches
  // into the bar.
  window().set_size({40, 32});
  artist->in_gui = [] { draw::rectangle({-1, 0, 1, 1}, Color::red); };
  EXPECT_THAT(rows_of(drawn([] { draw::clear(Color::blue, 1); }), 8, 3),
              ElementsAre("..RRRRBB", "..RRRRBB", "....BBBB"));
  window().set_fullscreen(true);
  EXPECT_EQ(drawn([] {}).size, (Size{1920, 1080}));
}

TEST_F(GraphicsTest, AnUnevenEnlargementMixesOnlyThePixelsOnASeam) {
  // Each game pixel becomes 2.5 window pixels. The seams at 2.5 and 7.5 fall inside a window
  // pixel, which mixes both colours; the one at 5 falls between two and stays sharp.
  window().set_size({40, 40});
  const Picture picture = drawn([] { draw::sprite(bar, 0, {}); });
  EXPECT_THAT(rows_of(picture, 10), ElementsAre("RR?GGWW?BB"));
}

TEST_F(GraphicsTest, TextUsesFallbacksAndAlignsEachLine) {
  const auto text = [&](std::string_view words, Vec2 at, TextStyle style = {}) {
    return rows_of(drawn([&] { draw::text(letters, words, at, style); }), 9, 5);
  };
  // Neither font has z, and the second line begins with a cut-off UTF-8 sequence. Both show as one
  // replacement character, and the O after the broken bytes is still read.
  EXPECT_THAT(text("L中z\n\xE4\xB8O", {}),
              ElementsAre("W..WW.W..", "WW..W..W.", ".........", "W..WW....", ".W.WW...."));
  // Each line is aligned by its own width: LL is 6 wide and starts at 3, O is 3 wide and starts at
  // 6. The two lines are 6 high together, so centring on y 3 puts the first at 0.
  EXPECT_THAT(text("LL\nO", {9, 3}, {.align_x = Align::end, .align_y = Align::center}),
              ElementsAre("...W..W..", "...WW.WW.", ".........", "......WW.", "......WW."));
}

TEST_F(GraphicsTest, CornerColorsSpanTheLettersBox) {
  const Picture picture = drawn([] {
    draw::text(letters, "O", {},
               {.colors = {Color::red, Color::green, Color::blue, Color::black},
                .scale_x = 8,
                .scale_y = 8});
  });
  EXPECT_GT(red_of(picture.color_at(0, 0)), 230);
  // The colours span the advance and line height, 3 by 3 units or 24 pixels, while the glyph
  // itself ends at 16. The centre of pixel 15 lies at 15.5 / 24 of the way, and 0.65 * 255 is
  // about 165.
  EXPECT_NEAR(green_of(picture.color_at(15, 0)), 165, 10);
  EXPECT_NEAR(blue_of(picture.color_at(0, 15)), 165, 10);
}

TEST_F(GraphicsTest, MeasuresAndSurfacesAreTheSameWithoutVideo) {
  for (const Video video : {Video::offscreen, Video::none}) {
    start(video);
    EXPECT_EQ(text_width(letters, "L\nL中\xFF"), 9);
    EXPECT_EQ(text_height(letters, "L\nL"), 6);
    Surface paper({3, 4});
    const SurfaceId id = paper;
    EXPECT_EQ(surface_size(id), (Size{3, 4}));
    // The old surface is freed by the assignment, and its id must not pass to the new one even
    // though the size is the same.
    paper = Surface({3, 4});
    EXPECT_FALSE(surface_exists(id));
  }
}

TEST_F(GraphicsTest, ShadersTakeUniformsWhichStartAfreshEachTime) {
  const Surface first(game);
  const Surface second(game);
  const auto shaded = [&](const std::function<void(const draw::Shading&)>& set_up) {
    return rows_of(drawn([&] {
                     for (const int frame : {0, 1}) {
                       const draw::Into into(frame == 0 ? first : second);
                       draw::sprite(tile, frame, {});
                     }
                     const draw::Shading shading(mix);
                     set_up(shading);
                     draw::surface(first);
                     // Set after the draw, this must not change what was already drawn. It must
                     // not last into the next call either, where share has to start from 0 again.
                     shading.set("share", 0.5);
                   }),
                   3)[0];
  };
  EXPECT_EQ(shaded([](auto& shading) { shading.set("shift", Vec2{1.0 / 16, 0}); }), "G..");
  EXPECT_EQ(shaded([&](auto& shading) {
              shading.set("other", second);
              shading.set("share", 1);
            }),
            "CC.");
  // An unknown uniform is ignored, and the plain RG shows that shift, share and other from the
  // earlier calls are gone.
  EXPECT_EQ(shaded([](auto& shading) { shading.set("absent", 1); }), "RG.");
}

TEST_F(GraphicsTest, SpritesTextAndShapesInOneSurfaceAreOneDrawCall) {
  const Surface paper(game);
  drawn([] {});
  const int for_an_empty_frame = graphics().draw_calls();
  drawn([&] {
    for (int count = 0; count < 3000; ++count) {
      // Choosing the same target and blend mode again in each round must not split the batch:
      // 9,000 shapes may cost only one call more than an empty frame.
      const draw::Into into(paper);
      const draw::Blending unchanged(Blend::normal);
      draw::sprite(bar, 0, {.scale_x = 3, .angle = 1.0 * count});
      draw::text(letters, "中", {});
      draw::rectangle({0, 0, 1, 1}, Color::red);
    }
  });
  EXPECT_EQ(graphics().draw_calls(), for_an_empty_frame + 1);
}

TEST_F(GraphicsTest, AnOverfullBatchLosesNothing) {
  const Picture picture = drawn([] {
    for (int count = 0; count < 40000; ++count) draw::sprite(tile, 0, {});
    // Drawn last, so it must cover the G even though the sprites before it took more than one
    // batch.
    draw::sprite(tile, 1, {.x = 1});
  });
  EXPECT_THAT(rows_of(picture, 4), ElementsAre("RCC."));
}

TEST_F(GraphicsTest, ASurfaceMayBeDrawnIntoItself) {
  const Picture picture = drawn([] {
    draw::sprite(tile, 0, {});
    // Each copy must see the result of the draw before it: RG becomes RGRG, and copying that to x
    // 4 gives four pairs.
    draw::surface(game_surface(), {.x = 2});
    draw::surface(game_surface(), {.x = 4});
  });
  EXPECT_THAT(rows_of(picture, 10), ElementsAre("RGRGRGRG.."));
}

TEST_F(GraphicsTest, ASurfaceMayBeFreedWhileItIsInUse) {
  const Picture picture = drawn([] {
    Surface paper(game);
    const SurfaceId id = paper;
    {
      const draw::Into into(paper);
      draw::sprite(tile, 0, {});
    }
    draw::surface(paper);
    {
      const draw::Into into(paper);
      // The surface is freed while it is the target. What follows must go nowhere, since red
      // reaching the screen would cover everything, and the earlier draw of the surface must still
      // appear.
      paper = {};
      draw::clear(Color::red, 1);
      draw::rectangle(everywhere, Color::red);
    }
    draw::surface(id, {.x = 2});
    // Unlike a target freed during use, one that was already gone leaves the target unchanged, so
    // CC appears on the screen.
    const draw::Into nowhere(id);
    draw::sprite(tile, 1, {.x = 3});
  });
  EXPECT_THAT(rows_of(picture, 6), ElementsAre("RG.CC."));
}

TEST_F(GraphicsTest, WildNumbersAndMissingAssetsDoNoHarm) {
  using limits = std::numeric_limits<double>;
  const Picture picture = drawn([] {
    for (const double wild : {limits::quiet_NaN(), limits::infinity(), -1e300}) {
      draw::sprite(bar, wild, {wild, 0, wild, 1, wild, Color::red, wild});
      draw::surface_part(game_surface(), {0, 0, wild, wild}, {.x = wild});
      draw::text(letters, "L", {wild, wild});
      draw::disc({0, 0}, wild, Color::red);
      draw::circle_outline({0, 0}, wild, Color::red);
    }
    // Covers whatever the wild values drew, so the picture proves only that drawing still works.
    // The calls after it must draw nothing at all.
    draw::rectangle({-1e300, -1e300, 1e300, 1e300}, Color::blue);
    draw::rectangle({0, 0, limits::quiet_NaN(), 5}, Color::red);
    draw::sprite({}, 0, {});
    draw::text({}, "L", {});
  });
  EXPECT_EQ(rows_of(picture, 16, 16), Rows(16, std::string(16, 'B')));
}

TEST_F(GraphicsTest, MissingAndDamagedDataFilesAreNamed) {
  for (const std::string file : {"tile.png", "wide.bdf", "mix.frag"}) {
    std::filesystem::rename(file, "aside");
    for (const Video video : {Video::offscreen, Video::none}) {
      EXPECT_THAT([&] { start(video); },
                  ThrowsMessage<StartupError>(HasSubstr(file + " is missing")));
    }
    // The temporary stream closes at the end of the statement, so the nonsense is on disk before
    // the engine starts. The rename below then replaces it with the good file.
    std::ofstream(file) << "nonsense";
    EXPECT_THAT([&] { start(Video::offscreen); },
                ThrowsMessage<StartupError>(HasSubstr(file + " is damaged")));
    std::filesystem::rename("aside", file);
  }
}

}  // namespace
