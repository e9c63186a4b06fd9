/*
 * Forwards to Echo once both the application and its text input exist.
 */
#include "gump/EchoTypedLine.h"

#include "ingame/CTextInput.h"
#include "shell/CApp.h"

void EchoTypedLine() {
    if (g_App.Exists() && g_App->textInput) g_App->textInput->Echo();
}
