// Added to the player's totals for as long as this battle lasts.
#pragma once

double Battle_GetPlayerTempAtk();
bool Battle_SetPlayerTempAtk(double amount);
double Battle_GetPlayerTempDef();
bool Battle_SetPlayerTempDef(double amount);
double Battle_GetPlayerTempSpd();
bool Battle_SetPlayerTempSpd(double amount);
double Battle_GetPlayerTempInv();
bool Battle_SetPlayerTempInv(double frames);
