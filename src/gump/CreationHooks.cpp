/*
 * Fills the hook table with a default that only reveals an existing appearance gump.
 */
#include "gump/CreationHooks.h"

#include "gump/CGumpManager.h"

namespace {
bool ShowExistingAppearance() {
    CGump* appearance = g_GumpManager->charCreationGump;
    if (!appearance) return false;
    appearance->visible = 1;
    return true;
}
}  // namespace

CreationHooks g_CreationHooks{ShowExistingAppearance};
