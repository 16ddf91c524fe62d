/*
 * Gives a phone contact its name and, when it is called, plays the call sound and queues the text
 * of an unanswered call.
 */
#include "items/phone_mabeth.h"

#include "assets/sounds.h"
#include "platform/audio/audio.h"
#include "text/dialog_queue.h"

DEFINE_CLASS(phone_mabeth);

void phone_mabeth::on_create() { _name = "Mabeth's Phone"; }

void phone_mabeth::on_call() {
  audio().play(snd_phone_call);
  Dialog_Say(
      "* The line hums as you dial.{pause}{clear}"
      "* ...{pause}{clear}"
      "* It rings on in an empty room.&  No one answers.");
  Parent::on_call();
}
