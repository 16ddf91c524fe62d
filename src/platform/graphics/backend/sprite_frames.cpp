/*
 * Cuts each sprite's sheet into cells and packs those in use into the atlas at construction, so
 * that find() is a mere lookup. Entries follow the order of the list given, and a sprite's index
 * must be its place there.
 */
#include "platform/graphics/backend/sprite_frames.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/base/number.h"

namespace {

std::vector<AtlasRegion> load_frames(Sprite sprite, const DataFolder& data, Atlas& atlas) {
  const Picture sheet = Picture::load_png(data.find(sprite->file));
  if (sheet.rgba.empty()) throw data.damaged(sprite->file, "it is not a picture");
  // The sheet of a huge sprite is one row of cells, stored a whole number of times smaller.
  const int texel = std::max(sprite->height / sheet.size.height, 1);
  const Size size{std::max(sprite->width / texel, 1), sprite->height / texel};
  const int columns = sheet.size.width / size.width;
  const int rows = sheet.size.height / size.height;

  // A cell that the animation repeats is packed once, and its frames share the region.
  std::map<int, AtlasRegion> packed;
  std::vector<AtlasRegion> frames;
  for (const int cell : sprite->cells) {
    if (cell >= columns * rows) throw data.damaged(sprite->file, "it has too few frames");
    if (!packed.contains(cell)) {
      // Cells count along the rows: with 4 columns, cell 5 is in column 1 of row 1.
      packed[cell] =
          atlas.add(sheet, size, cell % columns * size.width, cell / columns * size.height);
    }
    frames.push_back(packed[cell]);
  }
  return frames;
}

}  // namespace

SpriteFrames::SpriteFrames(std::span<const Sprite> sprites, const DataFolder& data, Atlas& atlas) {
  for (const Sprite sprite : sprites)
    entries_.push_back({sprite, load_frames(sprite, data, atlas)});
}

const AtlasRegion* SpriteFrames::find(Sprite sprite, double frame) const {
  if (!sprite || sprite->index >= std::ssize(entries_)) return nullptr;
  const Entry& entry = entries_[sprite->index];
  // A sprite from outside the catalog may have an index that is in range, so the sprite itself is
  // compared too.
  if (entry.sprite != sprite || entry.frames.empty()) return nullptr;
  const int count = sprite->frames();
  // The remainder of a negative number is negative in C++, hence the second step: of 4 frames,
  // -0.5 becomes -1, then 3.
  return &entry.frames[(round_to_int(std::floor(frame)) % count + count) % count];
}
