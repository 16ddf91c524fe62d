// What heals Orlen in battle.
#pragma once

#include <string>

#include "core/inventory/item.h"

/// The base of the kinds below: eaten without a word, and sold for more than it costs.
class item_food : public item {
  INSTANCE_CLASS(item_food, item);

  int _heal = 0;
  bool _counts_as_used = true;  ///< Eating it forfeits the grade for a win without items.
  std::string _info;

  void on_create() override;
  void on_use() override;
  void on_info() override;

 protected:
  /// Sets the name and the heal, and an info text that tells both.
  void describe(const std::string& name, int heal, const std::string& flavour);
};

class item_beef : public item_food {
  INSTANCE_CLASS(item_beef, item_food);

  void on_create() override;
};

class item_burger : public item_food {
  INSTANCE_CLASS(item_burger, item_food);

  void on_create() override;
};

class item_LH : public item_food {
  INSTANCE_CLASS(item_LH, item_food);

  void on_create() override;
};

class item_pie : public item_food {
  INSTANCE_CLASS(item_pie, item_food);

  void on_create() override;
};

class item_kro : public item_food {
  INSTANCE_CLASS(item_kro, item_food);

  void on_create() override;
};
