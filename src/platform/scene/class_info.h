// What is known about each class of game object while the program runs.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/base/number.h"

class Instance;

/// A numeric field that can be addressed by name.
struct FieldInfo {
  std::string_view name;
  NumberRef (*locate)(Instance&);
};

/// The passes of a frame that visit only the classes with a handler for them.
enum class Pass {
  begin_step,
  key_press,
  tap,
  step,
  outside_room,
  collision,
  end_step,
  pre_draw,
  draw_begin,
  draw,
  post_draw,
  draw_gui,
  draw_gui_end,
};
inline constexpr int pass_count = static_cast<int>(Pass::draw_gui_end) + 1;

/// One for each class, made by DEFINE_CLASS before `main` and never changed.
class ClassInfo {
 public:
  using Factory = std::unique_ptr<Instance> (*)();

  ClassInfo(std::string_view name, const ClassInfo* parent, Factory factory, unsigned passes,
            std::initializer_list<FieldInfo> fields);
  ClassInfo(const ClassInfo&) = delete;
  ~ClassInfo();

  std::string_view name() const { return name_; }
  /// Null for the topmost class of a family.
  const ClassInfo* parent() const { return parent_; }
  /// The same in every build and never 0, so saves can hold it.
  int number() const { return number_; }
  /// Its place in `all_classes`.
  int index() const { return index_; }

  /// Whether this is `ancestor` or descends from it.
  bool is_a(const ClassInfo& ancestor) const;
  bool takes_part_in(Pass pass) const { return (passes_ >> static_cast<int>(pass) & 1) != 0; }
  /// Its own or an inherited one; null when there is none.
  const FieldInfo* find_field(std::string_view name) const;
  std::unique_ptr<Instance> construct() const;

 private:
  std::string_view name_;
  const ClassInfo* parent_;
  int number_;
  int index_;
  Factory factory_;
  unsigned passes_;
  std::vector<FieldInfo> fields_;
};

/// A class as a value; null for none.
using ClassRef = const ClassInfo*;

template <class T>
inline constexpr ClassRef class_of = &T::info;

std::span<const ClassRef> all_classes();
ClassRef find_class(std::string_view name);
ClassRef find_class(int number);
