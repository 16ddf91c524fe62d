/*
 * Hands out the registry's TextHooks by reference, so callers can replace its functions.
 */
#include "text/text_hooks.h"

#include "platform/host/runtime.h"

TextHooks& text_hooks() { return registry<TextHooks>(); }
