/*
 * Owns the surfaces, fonts and renderer, and leads them through a frame. `begin_frame` makes the
 * painter available; `begin_room`, `begin_window` and `begin_gui` then each point it at a target
 * with a transform; `end_frame` sends what is still batched and takes the painter away, after
 * which draw calls do nothing. Without video there is no renderer and so no painter, but surfaces
 * keep their ids and sizes and text can still be measured.
 */
#include "platform/graphics/graphics.h"

#include <algorithm>

#include "platform/graphics/backend/graphics_state.h"

namespace {

constexpr int longest_surface_side = 8192;

Canvas::Kind kind_of_window() {
  // Framebuffer 0 is the context's own. OpenGL reports it as undefined when the context has no
  // window surface behind it.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const bool has_window = glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_UNDEFINED;
  return has_window ? Canvas::Kind::window : Canvas::Kind::hidden_window;
}

template <class Info>
void require_files(std::span<const Asset<Info>> assets, const DataFolder& data) {
  // The result is dropped, as the lookup serves only as a check.
  for (const Asset<Info> asset : assets) data.find(asset->file);
}

Transform view_transform(Rect view, double angle, Size game) {
  const Vec2 view_center{(view.left + view.right) / 2, (view.top + view.bottom) / 2};
  const Transform centered{.origin = -view_center};
  const Transform turned = Transform::placing({}, {1, 1}, angle);
  const Transform fitted =
      Transform::placing({game.width / 2.0, game.height / 2.0},
                         {game.width / view.width(), game.height / view.height()});
  // Read from right to left: the view's centre moves to (0, 0), the view is turned, then scaled
  // and centred in the game surface. For a view of 320x240 from (0, 0) and a game of 640x480, the
  // point (80, 60) becomes (-80, -60), then (-160, -120), then (160, 120).
  return fitted.after(turned).after(centered);
}

}  // namespace

Renderer::Renderer(const AssetCatalog& assets, const DataFolder& data)
    : sprites(assets.sprites, data, atlas),
      painter(assets, data, atlas),
      window_kind(kind_of_window()) {}

// `create_surface` uses the renderer, the surface table and the id counter, so these members must
// be initialised before `game_surface`.
Graphics::State::State(const AssetCatalog& assets, const DataFolder& data, Size game_size,
                       bool video)
    : renderer(video ? std::make_unique<Renderer>(assets, data) : nullptr),
      fonts(data, video ? &renderer->atlas : nullptr),
      game_surface(create_surface(game_size, Canvas::Kind::opaque)) {
  if (video) {
    fonts.open(assets.fonts);
  } else {
    // Nothing is loaded without video, but the data files are still looked up.
    require_files(assets.sprites, data);
    require_files(assets.fonts, data);
    require_files(assets.shaders, data);
  }
}

SurfaceId Graphics::State::create_surface(Size size, Canvas::Kind kind) {
  // A size of 0 by 9000 becomes 1 by 8192.
  const Size possible{std::clamp(size.width, 1, longest_surface_side),
                      std::clamp(size.height, 1, longest_surface_side)};
  // Counting up gives a new surface a fresh id, so the id of a freed one does not come to mean
  // another surface.
  const SurfaceId id{++surfaces_made};
  surfaces.try_emplace(id, possible, renderer ? kind : Canvas::Kind::no_pixels);
  return id;
}

void Graphics::State::free_surface(SurfaceId surface) {
  const Canvas* canvas = find(surface);
  // The painter's state refers to canvases by pointer, so it has to let go of this one before it
  // is destroyed.
  if (canvas && renderer) renderer->painter.forget(*canvas);
  surfaces.erase(surface);
}

const Canvas* Graphics::State::find(SurfaceId surface) const {
  const auto found = surfaces.find(surface);
  return found == surfaces.end() ? nullptr : &found->second;
}

Graphics::Graphics(const AssetCatalog& assets, const std::string& data_folder, Size game_size,
                   bool video)
    : state_(std::make_unique<State>(assets, DataFolder(data_folder), game_size, video)) {}

// Defined here because the header only declares `State`, and `unique_ptr` needs the whole type to
// delete it.
Graphics::~Graphics() = default;

void Graphics::begin_frame(Size window) {
  Renderer* renderer = state_->renderer.get();
  if (!renderer) return;
  window = {std::max(window.width, 1), std::max(window.height, 1)};
  // The canvas is made anew when the window's size changes, and otherwise kept from frame to
  // frame.
  if (!renderer->window || renderer->window->size() != window) {
    renderer->window.emplace(window, renderer->window_kind);
  }
  if (renderer->rehearsal) {
    renderer->rehearsal->run_next(renderer->painter.batch());
  } else {
    // Made in the first frame, as it needs the window's canvas, and continued in each later one.
    renderer->rehearsal.emplace(renderer->painter.programs(), renderer->atlas.first_page(),
                                *state_->find(state_->game_surface), *renderer->window);
  }
  state_->painter = &renderer->painter;
  // Reset after the rehearsal's turn, so that calls counted during it are not added to the
  // frame's.
  state_->painter->batch().reset_draw_calls();
  state_->painter->state = {};
}

void Graphics::begin_room(Rect view, double angle, Color background) {
  Painter* painter = state_->painter;
  if (!painter) return;
  const Canvas* game = state_->find(state_->game_surface);
  // Kept so that `draw::InSpace` can return to room coordinates later in the frame.
  state_->view = view_transform(view, angle, game->size());
  painter->state = {.target = game, .to_target = state_->view};
  painter->clear(background, 1);
}

void Graphics::begin_window() {
  if (!state_->painter) return;
  state_->painter->state = {.target = &*state_->renderer->window};
  state_->painter->clear(Color::black, 1);
}

void Graphics::begin_gui(const GuiMapping& gui) {
  state_->gui = Transform::placing(gui.origin, {gui.scale, gui.scale});
  if (!state_->painter) return;
  state_->painter->state = {.target = &*state_->renderer->window, .to_target = state_->gui};
  // The count rises only as batches are sent, so earlier drawing must go out before it is noted.
  // `is_gui_blank` flushes for the same reason: 12 calls before and 12 after mean that nothing was
  // drawn.
  state_->painter->batch().flush();
  state_->draw_calls_before_gui = draw_calls();
}

bool Graphics::is_gui_blank() {
  if (!state_->painter) return true;
  state_->painter->batch().flush();
  return draw_calls() == state_->draw_calls_before_gui;
}

void Graphics::end_frame() {
  if (!state_->painter) return;
  state_->painter->batch().flush();
  // Some systems swap only while the window is the bound framebuffer.
  state_->renderer->window->bind();
  state_->painter = nullptr;
}

void Graphics::finish() {
  if (!state_->renderer) return;
  // `glFinish` waits only for what OpenGL has been given, so the batch has to go first.
  state_->renderer->painter.batch().flush();
  glFinish();
}

Picture Graphics::read_window() {
  // The window's canvas does not exist before the first frame.
  if (!state_->renderer || !state_->renderer->window) return {};
  finish();
  return state_->renderer->window->read();
}

Picture Graphics::read_surface(SurfaceId surface) {
  const Canvas* canvas = state_->find(surface);
  if (!state_->renderer || !canvas) return {};
  finish();
  return canvas->read();
}

int Graphics::draw_calls() const {
  // The count is kept until the next `begin_frame`, so it can be read after the frame has ended.
  return state_->renderer ? state_->renderer->painter.batch().draw_calls() : 0;
}
