// The shops by number, and the way into one and back.
#pragma once

#include "platform/assets/asset.h"
#include "platform/scene/class_info.h"

struct shop_record {
  ClassRef host = nullptr;  ///< The keeper: `shop_host` or a child of it.
  Sprite background = {};
  Sound bgm = {};
  bool pause_bgm = true;
  bool quick = false;
};

/// Starts with no shops; the game then sets its own.
void Shop_Init();
bool Shop_Uninit();

/// False for a number below 0.
bool Shop_Set(int number, const shop_record& record);
bool Shop_IsExists(int number);

// None for a number without a record.
ClassRef Shop_GetHost(int number);
Sprite Shop_GetBackground(int number);
Sound Shop_GetBGM(int number);

/// Leads into the shop room and keeps this one as it is. False for a number without a record.
bool Shop_Start(int number);
void Shop_End();
