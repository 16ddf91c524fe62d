/*
 * Passes each event of the battle on to its own virtual handler. Apart from on_create, the
 * handlers do nothing in this class, so an enemy overrides just those it needs.
 */
#include "battle/controller/battle_enemy.h"

DEFINE_CLASS(battle_enemy, _enemy_slot);

void battle_enemy::on_create() { depth = default_depth; }

void battle_enemy::raise(EnemyEvent event) {
  // There is no default: a new EnemyEvent without a case here would reach no handler, and nothing
  // would report it at run time.
  switch (event) {
    case EnemyEvent::placed: return on_placed();
    case EnemyEvent::battle_began: return on_battle_began();
    case EnemyEvent::menu_entered: return on_menu_entered();
    case EnemyEvent::menu_changed: return on_menu_changed();
    case EnemyEvent::choice_changed: return on_choice_changed();
    case EnemyEvent::choice_confirmed: return on_choice_confirmed();
    case EnemyEvent::dialog_entered: return on_dialog_entered();
    case EnemyEvent::dialog_ended: return on_dialog_ended();
    case EnemyEvent::preparation: return on_preparation();
    case EnemyEvent::preparation_ended: return on_preparation_ended();
    case EnemyEvent::turn_started: return on_turn_started();
    case EnemyEvent::turn_ended: return on_turn_ended();
    case EnemyEvent::arena_returning: return on_arena_returning();
    case EnemyEvent::back_to_menu: return on_back_to_menu();
  }
}
