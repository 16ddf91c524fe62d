/*
 * Keeps the table of game object classes. Each `ClassInfo` adds itself on construction, and
 * lookups by name or number search the table, while family tests and field lookups climb the
 * parents. The table holds plain pointers and never drops one, so an entry must outlive every
 * lookup.
 */
#include "platform/scene/class_info.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/base/stable_number.h"
#include "platform/scene/instance.h"

namespace {

// Built on first use, so it is ready whichever source file registers a class first during static
// initialisation.
std::vector<ClassRef>& class_table() {
  static std::vector<ClassRef> table;
  return table;
}

const FieldInfo* find_in(std::span<const FieldInfo> fields, std::string_view name) {
  const auto found = std::ranges::find(fields, name, &FieldInfo::name);
  return found == fields.end() ? nullptr : &*found;
}

}  // namespace

ClassInfo::ClassInfo(std::string_view name, const ClassInfo* parent, Factory factory,
                     unsigned passes, std::initializer_list<FieldInfo> fields)
    : name_(name),
      parent_(parent),
      number_(stable_number(name)),
      index_(static_cast<int>(class_table().size())),
      factory_(factory),
      passes_(passes),
      fields_(fields) {
  // The number derives from the name, so one test catches both a repeated name and two names that
  // share a number.
  if (find_class(number_)) {
    throw std::logic_error("Another class has the name or number of " + std::string(name));
  }
  class_table().push_back(this);
}

ClassInfo::~ClassInfo() = default;

bool ClassInfo::is_a(const ClassInfo& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_a(ancestor));
}

const FieldInfo* ClassInfo::find_field(std::string_view name) const {
  if (const FieldInfo* own = find_in(fields_, name)) return own;
  // A class's own field hides an inherited one of the same name; the common fields are tried last.
  return parent_ ? parent_->find_field(name) : find_in(Instance::common_fields(), name);
}

std::unique_ptr<Instance> ClassInfo::construct() const { return factory_(); }

std::span<const ClassRef> all_classes() { return class_table(); }

ClassRef find_class(std::string_view name) {
  const ClassRef found = find_class(stable_number(name));
  // An unknown name may share its number with a known class, so the name must match too.
  return found && found->name() == name ? found : nullptr;
}

ClassRef find_class(int number) {
  const auto found = std::ranges::find(class_table(), number, &ClassInfo::number);
  return found == class_table().end() ? nullptr : *found;
}
