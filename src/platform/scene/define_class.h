// A class of game object says what it is in two lines:
//
//   class lantern : public prop {      // lantern.h
//     INSTANCE_CLASS(lantern, prop);
//     double glow = 0;
//     void on_step() override;         // may call Parent::on_step()
//   };
//
//   DEFINE_CLASS(lantern, glow);       // lantern.cpp, listing its own numeric fields
#pragma once

#include <memory>
#include <type_traits>

#include "platform/scene/class_info.h"
#include "platform/scene/instance.h"

/// Leaves the access public. The parent of a family's topmost class is `Instance`.
#define INSTANCE_CLASS(Class, ParentClass)                      \
 public:                                                        \
  using Self = Class;                                           \
  using Parent = ParentClass;                                   \
  const ClassInfo& class_info() const override { return info; } \
  static const ClassInfo info

#define DEFINE_CLASS(Class, ...) DEFINE_CLASS_NAMED(Class, #Class, __VA_ARGS__)

/// For a class whose name cannot be its C++ name.
#define DEFINE_CLASS_NAMED(Class, name, ...)                                                  \
  const ClassInfo Class::info(name, class_detail::parent_of<Self>(),                          \
                              class_detail::construct<Self>, class_detail::passes_of<Self>(), \
                              {FIELDS_OF_SELF(__VA_ARGS__)})

/// `FieldInfo` initialisers for up to 64 members of the class called `Self`.
#define FIELDS_OF_SELF(...) __VA_OPT__(FIELDS_RESCAN_64(FIELDS_NEXT(__VA_ARGS__)))
#define FIELDS_NEXT(member, ...)                                 \
  FieldInfo{#member, class_detail::locate<Self, &Self::member>}, \
      __VA_OPT__(FIELDS_AGAIN FIELDS_CALL(__VA_ARGS__))
#define FIELDS_AGAIN() FIELDS_NEXT
#define FIELDS_CALL ()
#define FIELDS_RESCAN_64(...) \
  FIELDS_RESCAN_16(FIELDS_RESCAN_16(FIELDS_RESCAN_16(FIELDS_RESCAN_16(__VA_ARGS__))))
#define FIELDS_RESCAN_16(...) \
  FIELDS_RESCAN_4(FIELDS_RESCAN_4(FIELDS_RESCAN_4(FIELDS_RESCAN_4(__VA_ARGS__))))
#define FIELDS_RESCAN_4(...) FIELDS_RESCAN(FIELDS_RESCAN(FIELDS_RESCAN(FIELDS_RESCAN(__VA_ARGS__))))
#define FIELDS_RESCAN(...) __VA_ARGS__

namespace class_detail {

template <class T>
constexpr ClassRef parent_of() {
  static_assert(std::is_base_of_v<typename T::Parent, T>);
  if constexpr (std::is_same_v<typename T::Parent, Instance>) {
    return nullptr;
  } else {
    return class_of<typename T::Parent>;
  }
}

template <class T>
std::unique_ptr<Instance> construct() {
  return std::unique_ptr<Instance>(new T);
}

template <class T, auto member>
NumberRef locate(Instance& instance) {
  return NumberRef(static_cast<T&>(instance).*member);
}

/// The type of `&T::handler` names the class that declared it last, which tells whether any class
/// below `Instance` overrides it.
template <class Owner, class... Arguments>
constexpr unsigned if_overridden(void (Owner::*)(Arguments...), Pass pass) {
  return std::is_same_v<Owner, Instance> ? 0 : 1U << static_cast<int>(pass);
}

template <class T>
constexpr unsigned passes_of() {
  return if_overridden(&T::on_begin_step, Pass::begin_step) |
         if_overridden(&T::on_key_press, Pass::key_press) | if_overridden(&T::on_tap, Pass::tap) |
         if_overridden(&T::on_step, Pass::step) |
         if_overridden(&T::on_outside_room, Pass::outside_room) |
         if_overridden(&T::on_collision, Pass::collision) |
         if_overridden(&T::on_end_step, Pass::end_step) |
         if_overridden(&T::on_pre_draw, Pass::pre_draw) |
         if_overridden(&T::on_draw_begin, Pass::draw_begin) | 1U << static_cast<int>(Pass::draw) |
         if_overridden(&T::on_post_draw, Pass::post_draw) |
         if_overridden(&T::on_draw_gui, Pass::draw_gui) |
         if_overridden(&T::on_draw_gui_end, Pass::draw_gui_end);
}

}  // namespace class_detail
