// A hit goes back and forth: the bullet that touches the soul tells it
// (`Battle_CallSoulEventBulletCollision`), and the soul, unless it is invincible, lets the bullet
// have its `on_hit`. A bullet that calls `Battle_CallSoulEventHurt` there starts the invincibility;
// one that does not hits again in every frame of contact.
#pragma once

#include "platform/scene/define_class.h"
#include "platform/scene/ref.h"

class battle_soul;

inline constexpr double bullet_depth = -500;

/// What the colours promise. Keeping the promise is up to each class's `on_hit`.
enum class BulletType {
  white,   ///< Hurts.
  blue,    ///< Hurts only while a direction is held.
  orange,  ///< Hurts only while none is.
  green,   ///< Heals.
  yellow,  ///< Hurts once, and can be shot down.
};

constexpr Color bullet_tint(BulletType type) {
  switch (type) {
    case BulletType::blue: return Color{16761876};
    case BulletType::orange: return Color{1938680};
    case BulletType::green: return Color::green;
    case BulletType::yellow: return Color::yellow;
    default: return Color::white;
  }
}

class battle_bullet : public Instance {
  INSTANCE_CLASS(battle_bullet, Instance);

  /// Runs one frame after creation, when the maker has set the fields. A class that adds alarms
  /// numbers them from 1 and passes this one on.
  enum Alarm { set_up };

  BulletType type = BulletType::white;
  bool disposable = false;  ///< Its first hit uses it up.

  double angle = 0;       ///< Becomes the image's angle before every draw.
  double rotate = 0;      ///< Degrees of spin a frame.
  bool point_at = false;  ///< It faces the way it moves, plus `angle_offset`.
  double angle_offset = 180;

  // In orbit, the bullet moves as if nothing were turned, and is then turned with its target.
  bool follow = false;
  bool follow_board = false;  ///< The target is the arena.
  Ref<Instance> follow_target;
  double follow_x = 0;  ///< Without a target, these three stand in for it.
  double follow_y = 0;
  double follow_angle = 0;
  double center_x = 0;
  double center_y = 0;
  double xx = 0;  ///< Position, velocity and angle before turning.
  double yy = 0;
  double hs = 0;
  double vs = 0;
  double _angle = 0;

  /// Hurts the soul without doing damage, and uses up a disposable or yellow bullet.
  virtual void on_hit(battle_soul& soul);
  virtual void on_turn_ended() { destroy(); }

  void on_create() override;
  void on_alarm(int alarm) override;
  void on_step() override;
  void on_pre_draw() override;
  void on_draw() override;

 protected:
  /// Tells the soul if the two touch. For a class with a step of its own.
  void test_soul_contact();

 private:
  void orbit();
};

bool Battle_IsBulletValid(ClassRef type);
bool Battle_IsBulletValid(const Instance& instance);

/// For a soul that accepts a hit. False unless the caller is a soul and the other a bullet.
bool Battle_CallBulletEventSoulCollision(Instance& caller, Instance& other);
