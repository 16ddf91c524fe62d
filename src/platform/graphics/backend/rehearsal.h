#pragma once

#include <vector>

#include "platform/graphics/backend/batch.h"
#include "platform/graphics/backend/programs.h"

/// A driver compiles code for each way of drawing when it first meets it, which can take several
/// frames. This shows it the usual ways just after the start, so that the fight never waits.
class Rehearsal {
 public:
  /// The window may be made anew, but must stay at its address.
  Rehearsal(Programs& programs, GLuint atlas_page, const Canvas& game, const Canvas& window);

  /// Draws nothing in the next way, if one is left.
  void run_next(Batch& batch);

 private:
  Programs& programs_;
  /// Stands for any surface, and for any page of the atlas that holds one picture.
  const Canvas surface_{{3, 3}, Canvas::Kind::translucent};
  std::vector<BatchState> ways_;
  std::size_t next_ = 0;
};
