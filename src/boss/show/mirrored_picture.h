#pragma once

#include "platform/graphics/draw.h"

enum class Mirroring { none, sideways, all_round };

/// Draws an upright picture, and its mirror image wherever the camera shakes, turns or climbs past
/// one of its edges, so that the edge is never seen.
void draw_mirrored(Sprite picture, double frame, const Pose& pose, Mirroring mirroring);

/// The same for a picture whose origin is one of its corners, and which fades out away from there.
void draw_mirrored_about_origin(Sprite picture, double frame, Pose pose);
