/*
 * Registers the shop's functions in the typers' script table under the names that markup uses.
 * Most are added directly, while the two with optional arguments go through wrappers that read the
 * arguments themselves.
 */
#include "frontend/shop/shop_scripts.h"

#include "frontend/shop/shop_dialog.h"
#include "frontend/shop/shop_registry.h"
#include "frontend/shop/shop_script.h"
#include "text/scripts/script_table.h"

// Covers the whole enum, so a state added after leaving would need a new upper bound here.
template <>
struct ScriptEnum<ShopState> : ScriptEnumRange<ShopState::intro, ShopState::leaving> {};

namespace {

void set_shop(const Arguments& arguments) {
  int number = 0;
  shop_record record;
  ScriptArguments read(arguments);
  // The last three are optional and keep the record's own defaults when left out.
  read(number, record.host, record.background).optional(record.bgm, record.pause_bgm, record.quick);
  if (read.done()) Shop_Set(number, record);
}

void refresh_texts(const Arguments& arguments) {
  // Starts with every mark true, so a call without arguments rebuilds all the texts.
  ShopTexts marked;
  ScriptArguments read(arguments);
  read.optional(marked.left, marked.right, marked.state, marked.info);
  if (read.done()) Shop_RefreshTyper(marked);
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
