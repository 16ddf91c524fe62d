// The live tweens. Only the two tween interfaces use this.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "core/tween/tween.h"

class TweenList {
 public:
  /// Throughout, a null owner stands for the globals and an empty variable for any.
  TweenId add(Instance* owner, NumberRef variable, const Tween& tween);
  std::vector<TweenId> find(const Instance* owner, NumberRef variable) const;
  /// Whether the tween is live and, where a name is given, drives the variable of that name.
  bool drives(TweenId id, std::string_view name) const;
  /// Answers whether there were any.
  bool remove(const std::vector<TweenId>& ids, TweenEnd end);
  void step();

 private:
  static constexpr std::uint64_t globals_key = 0;

  struct anim_record {
    TweenId id;
    bool removed = false;
    std::uint64_t owner_key;
    Ref<Instance> owner;
    NumberRef variable;
    Curve curve;
    double start;
    double end;
    double duration;
    double delay;
    double arg0;
    double arg1;
    double elapsed = 0;

    bool has_target() const { return owner_key == globals_key || owner; }
    /// False once it has ended.
    bool advance();
  };

  /// Its place in `records_`, or their count when it is not live.
  std::size_t place_of(TweenId id) const;
  void retire(anim_record& record);

  std::vector<anim_record> records_;  ///< In order of creation, so sorted by falling id.
  std::unordered_map<std::uint64_t, std::vector<TweenId>> by_owner_;
  int next_id_ = -10;
};
