// What game code uses of the runtime.
#pragma once

#include "platform/audio/audio.h"
#include "platform/base/random.h"
#include "platform/graphics/draw.h"
#include "platform/graphics/draw_state.h"
#include "platform/host/runtime.h"
#include "platform/input/input.h"
#include "platform/scene/collision.h"
#include "platform/scene/define_class.h"
#include "platform/scene/instances.h"
#include "platform/scene/ref.h"
#include "platform/scene/scene.h"
