#pragma once

#include "platform/graphics/draw.h"

enum class Mirroring { none, sideways, all_round };

/// Draws an upright picture, and its mirror image wherever the camera shakes, turns or climbs past
/// one of its edges, so that the edge is never seen.
void draw_mirrored(Sprite picture, double frame, const Pose& pose, Mirroring mirroring);
