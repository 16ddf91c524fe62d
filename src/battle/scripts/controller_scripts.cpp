/*
 * Registers the functions that steer a battle's states, menus, fight and text box, so that markup
 * can call them by name. The enum ranges come first because C++ wants a specialisation declared
 * before the first use that would instantiate it. Many rows hand over the function itself; lambdas
 * stand in where an argument may be left out.
 */
#include "battle/controller/battle_script.h"
#include "battle/scripts/script_rows.h"

// The range names only its two ends, so a state added before the first or after the last falls
// outside it until the ends are moved.
template <>
struct ScriptEnum<BattleState> : ScriptEnumRange<BattleState::not_started, BattleState::ended> {};

template <>
struct ScriptEnum<BattleMenu> : ScriptEnumRange<BattleMenu::closed, BattleMenu::mercy> {};

// Needed for the optional last argument of the choice setters.
template <>
struct ScriptEnum<Notify> : ScriptEnumRange<Notify::nobody, Notify::enemies> {};

template <>
struct ScriptEnum<TurnInfo> : ScriptEnumRange<TurnInfo::time, TurnInfo::soul_y> {};

namespace {

void add_state_scripts(ScriptTable& scripts) {
  // The string is what markup must spell; renaming only the C++ function leaves existing markup
  // working.
  scripts.add("Battle_SetState", Battle_SetState);
  scripts.add("Battle_SetNextState", Battle_SetNextState);
  scripts.add("Battle_GotoNextState", Battle_GotoNextState);
  scripts.add("Battle_EndDialog", Battle_EndDialog);
  scripts.add("Battle_EndTurnPreparation", Battle_EndTurnPreparation);
  scripts.add("Battle_EndTurn", Battle_EndTurn);
  scripts.add("Battle_End", Battle_End);
  scripts.add("Battle_SetTurnNumber", Battle_SetTurnNumber);
  scripts.add("Battle_SetTurnTime", Battle_SetTurnTime);
  scripts.add("Battle_SetDialogAutoEnd", Battle_SetDialogAutoEnd);
  scripts.add("Battle_SetTurnPreparationAutoEnd", Battle_SetTurnPreparationAutoEnd);
  scripts.add("Battle_SetTurnInfo", Battle_SetTurnInfo);
}

/// A choice setter, which tells the enemies unless it is asked not to.
template <class Choice>
auto notifying(bool (*set)(Choice, Notify)) {
  // The setter is captured by value, as the lambda outlives this call. Its bool result is dropped,
  // so the script table gets nothing back.
  return [set](Choice choice, std::optional<Notify> notify) {
    set(choice, notify.value_or(Notify::enemies));
  };
}

void add_menu_scripts(ScriptTable& scripts) {
  scripts.add("Battle_SetMenu", notifying(Battle_SetMenu));
  scripts.add("Battle_EndMenu", Battle_EndMenu);
  scripts.add("Battle_SetMenuDialog", Battle_SetMenuDialog);
  scripts.add("Battle_SetMenuChoiceButton", notifying(Battle_SetMenuChoiceButton));
  scripts.add("Battle_SetMenuChoiceEnemy", notifying(Battle_SetMenuChoiceEnemy));
  scripts.add("Battle_SetMenuChoiceAction", notifying(Battle_SetMenuChoiceAction));
  scripts.add("Battle_SetMenuChoiceItem", notifying(Battle_SetMenuChoiceItem));
  scripts.add("Battle_SetMenuChoiceMercy", notifying(Battle_SetMenuChoiceMercy));
  // Registered without notifying, so no default is filled in here for these three.
  scripts.add("Battle_SetMenuChoiceMercyOverride", Battle_SetMenuChoiceMercyOverride);
  scripts.add("Battle_SetMenuChoiceMercyOverrideNumber", Battle_SetMenuChoiceMercyOverrideNumber);
  scripts.add("Battle_SetMenuChoiceMercyOverrideName", Battle_SetMenuChoiceMercyOverrideName);
  scripts.add("Battle_SetMenuMercyFleeEnabled", Battle_SetMenuMercyFleeEnabled);
  scripts.add("Battle_SetFleeable", Battle_SetFleeable);
}

void add_fight_scripts(ScriptTable& scripts) {
  scripts.add("Battle_SetMenuFightDamage", Battle_SetMenuFightDamage);
  scripts.add("Battle_SetMenuFightAnimTime", Battle_SetMenuFightAnimTime);
  scripts.add("Battle_SetMenuFightDamageTime", Battle_SetMenuFightDamageTime);
  scripts.add("Battle_EndMenuFightAim", Battle_EndMenuFightAim);
  scripts.add("Battle_EndMenuFightAnim", Battle_EndMenuFightAnim);
  scripts.add("Battle_EndMenuFightDamage", Battle_EndMenuFightDamage);
  scripts.add("Battle_SetMenuFightPanel", Battle_SetMenuFightPanel);
  scripts.add("Battle_SetPlayerTempAtk", Battle_SetPlayerTempAtk);
  scripts.add("Battle_SetPlayerTempDef", Battle_SetPlayerTempDef);
  scripts.add("Battle_SetPlayerTempSpd", Battle_SetPlayerTempSpd);
  scripts.add("Battle_SetPlayerTempInv", Battle_SetPlayerTempInv);
}

void add_box_scripts(ScriptTable& scripts) {
  scripts.add("Battle_SetDialog", [](std::optional<std::string> text, std::optional<bool> list,
                                     std::optional<bool> right_column) {
    // With no arguments the text is empty, which clears the left column. The temporary string
    // lives until the call returns, and Battle_SetDialog has copied it into its markup by then.
    Battle_SetDialog(text.value_or(""),
                     {.list = list.value_or(false),
                      .column = right_column.value_or(false) ? BoxColumn::right : BoxColumn::left});
  });
  scripts.add("Battle_FadeFader", Battle_FadeFader);
  scripts.add("Battle_FlashOn", Battle_FlashOn);
  scripts.add("Battle_FlashOff", Battle_FlashOff);
}

}  // namespace

// The groups share no names, so their order does not matter.
void add_controller_scripts(ScriptTable& scripts) {
  add_state_scripts(scripts);
  add_menu_scripts(scripts);
  add_fight_scripts(scripts);
  add_box_scripts(scripts);
}
