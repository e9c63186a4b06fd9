#include "shell/PasteClipboardText.h"

#include <cstring>
#include <string>

#include "gump/CGumpManager.h"
#include "platform/System.h"
#include "shell/CApp.h"

namespace {

constexpr size_t kTextLineLimit = 240;
constexpr size_t kInputControlLimit = 80;
constexpr size_t kOtherGumpLimit = 1000;

}  // namespace

void PasteClipboardText() {
    std::string text;
    if (!platform::GetClipboardText(text)) return;
    CGump* focus = g_GumpManager->focus;
    size_t limit = kOtherGumpLimit;
    bool stopAtLineEnd = false;
    if (!focus) {
        limit = kTextLineLimit;
        stopAtLineEnd = true;
    } else if (focus->IsInputControlGump()) {
        limit = kInputControlLimit;
        stopAtLineEnd = true;
    }
    const size_t length = std::strlen(text.c_str());
    for (size_t i = 0; i < length && i < limit; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Linux clipboards end lines with a bare line feed.
        if (stopAtLineEnd && (c == '\r' || c == '\n')) break;
        // Passed as 0 to 255, as typed characters are: bytes 0xF8 to 0xFF taken as signed
        // would be the walk codes -8 to -1.
        g_App->HandleKeyCommand(c);
    }
}
