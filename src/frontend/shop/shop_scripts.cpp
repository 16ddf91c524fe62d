#include "frontend/shop/shop_scripts.h"

#include "frontend/shop/shop_dialog.h"
#include "frontend/shop/shop_registry.h"
#include "frontend/shop/shop_script.h"
#include "text/scripts/script_table.h"

template <>
struct ScriptEnum<ShopState> : ScriptEnumRange<ShopState::intro, ShopState::leaving> {};

namespace {

void set_shop(int number, ClassRef host, Sprite background, std::optional<Sound> bgm,
              std::optional<bool> pause_bgm, std::optional<bool> quick) {
  shop_record record{.host = host, .background = background};
  record.bgm = bgm.value_or(record.bgm);
  record.pause_bgm = pause_bgm.value_or(record.pause_bgm);
  record.quick = quick.value_or(record.quick);
  Shop_Set(number, record);
}

void refresh_texts(std::optional<bool> left, std::optional<bool> right, std::optional<bool> state,
                   std::optional<bool> info) {
  ShopTexts marked;
  marked.left = left.value_or(marked.left);
  marked.right = right.value_or(marked.right);
  marked.state = state.value_or(marked.state);
  marked.info = info.value_or(marked.info);
  Shop_RefreshTyper(marked);
}

}  // namespace

void add_shop_scripts() {
  ScriptTable& scripts = typer_scripts();
  scripts.add("Shop_Set", set_shop);
  scripts.add("Shop_Start", Shop_Start);
  scripts.add("Shop_End", Shop_End);
  scripts.add("Shop_GoState", Shop_GoState);
  scripts.add("Shop_CallEvent", Shop_CallEvent);
  scripts.add("Shop_RefreshTyper", refresh_texts);
  scripts.add("Shop_CreateTyper", Shop_CreateTyper);
  scripts.add("Shop_ClearTyper", Shop_ClearTyper);
  scripts.add("Shop_CallDialog", Shop_CallDialog);
  scripts.add("Shop_DialogStart", Shop_DialogStart);
  scripts.add("Shop_SetDialog", [](std::string title, Color color, std::string text) {
    Shop_SetDialog(std::move(title), color, std::move(text));
  });
}
