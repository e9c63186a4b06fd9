/*
 * Shows the error through the platform layer, null texts as empty ones; a fatal error leaves
 * through std::exit, so static destructors still run.
 */
#include "shell/ErrorBox.h"

#include <cstdlib>

#include "platform/System.h"

void ErrorBox(const char* text, const char* caption, int fatal) {
    platform::ShowMessageBox(text ? text : "", caption ? caption : "", platform::MessageIcon::Error);
    if (fatal) std::exit(1);
}
