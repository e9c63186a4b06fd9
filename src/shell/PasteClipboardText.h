#pragma once

// Types the clipboard's text as if its characters had been typed (the "Paste" macro action).
void PasteClipboardText();
