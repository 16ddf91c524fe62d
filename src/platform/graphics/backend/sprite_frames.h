#pragma once

#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/graphics/backend/atlas.h"
#include "platform/graphics/backend/data_folder.h"

/// Where every frame of every sprite lies in the atlas.
class SpriteFrames {
 public:
  /// Throws StartupError for a missing or damaged sheet.
  SpriteFrames(std::span<const Sprite> sprites, const DataFolder& data, Atlas& atlas);

  /// The frame is rounded down and wraps. Null for no sprite, or one from outside the catalog.
  const AtlasRegion* find(Sprite sprite, double frame) const;

 private:
  struct Entry {
    Sprite sprite;
    std::vector<AtlasRegion> frames;
  };

  std::vector<Entry> entries_;
};
