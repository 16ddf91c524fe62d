#pragma once

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

class text_typer;

/// The defeat: the heart cracks and bursts, the title rises, a few kind words follow, and the
/// player is sent back to try again. This is first the heart and then the title.
class gameover : public Instance {
  INSTANCE_CLASS(gameover, Instance);

  int time = 0;
  bool skip = false;
  Ref<text_typer> a;  ///< The consolation.

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;

 private:
  /// Each stage sets the alarm of the next.
  enum Alarm { swell, crack, shatter, burst, title, consolation, dust, hint };

  void swell_heart();
  void crack_heart();
  void shatter_heart();
  void burst_heart();
  void raise_title();
  void console();
  bool is_fading() const;
  void darken();
  void try_again();
};
