// Edit mode, and the edit-mode messages that only carry data for edit tools: the program has no
// such tool, so each of them is dropped, in edit mode as outside it.
#include "net/ConnectionSettings.h"
#include "net/EditModeHandlers.h"

bool InEditMode() {
    return FixedGameServer() != nullptr;
}

void OnMsgEditData3E(MsgReader&) {}
void OnMsgEditData3F(MsgReader&) {}
void OnMsgEditData40(MsgReader&) {}
void OnMsgEditData43(MsgReader&) {}
void OnMsgEditMapBlock(MsgReader&) {}
void OnMsgEditData45(MsgReader&) {}
