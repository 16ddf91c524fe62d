/*
 * Makes the topics a keeper can be asked about. `Shop_SetDialog` returns the new topic, so one
 * call can be nested in another as its follow-up.
 */
#include "frontend/shop/shop_dialog.h"

#include <utility>

#include "frontend/shop/shop_script.h"
#include "platform/scene/instances.h"

DEFINE_CLASS(shop_dialog, title_blend);

void shop_dialog::tell() const { Shop_DialogStart(text); }

shop_dialog& Shop_SetDialog(std::string title, Color color, std::string text,
                            Ref<shop_dialog> follow_up) {
  auto& topic = create<shop_dialog>();
  topic.title = std::move(title);
  topic.title_blend = color;
  topic.text = std::move(text);
  topic.next_dialog = std::move(follow_up);
  return topic;
}
