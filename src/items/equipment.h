// What Orlen can wear or wield.
#pragma once

#include "core/inventory/item.h"

/// The armor of a new game. Once taken off, it can only be used to heal.
class item_bandage : public item {
  INSTANCE_CLASS(item_bandage, item);

  void on_create() override;
  void on_use() override;
  void on_info() override;
};

/// The weapon of a new game.
class item_stick : public item {
  INSTANCE_CLASS(item_stick, item);

  void on_create() override;
  void on_use() override;
  void on_info() override;
};

class item_faded_ribbon : public item {
  INSTANCE_CLASS(item_faded_ribbon, item);

  void on_create() override;
  void on_use() override;
  void on_info() override;
};

class item_toy_knife : public item {
  INSTANCE_CLASS(item_toy_knife, item);

  void on_create() override;
  void on_use() override;
  void on_info() override;
};
