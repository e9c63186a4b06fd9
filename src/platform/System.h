#pragma once
// System seam: message boxes, the clipboard, starting programs and web pages, and the
// single-instance locks.
#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Information, Warning, Error };

// Shows a modal box with an OK button and returns when it is closed; text and caption are in
// the game's code page. Without a display the text goes to standard error.
void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon);

// The clipboard's text in the game's 8-bit code page, with CR LF line ends; false when there is
// none.
bool GetClipboardText(std::string& text);

struct StartResult {
    int process;      // the started process's id, or -1 when it could not start
    bool badFolder;   // the start failed because the folder does not exist
    bool notFound;    // the start failed because the program does not exist
};
// Starts argv[0] with the arguments as given (never through a shell), in folder when it is
// not empty, else in the current folder.
StartResult StartProgram(const std::vector<std::string>& argv, const std::string& folder);

// Opens a web address in the desktop's browser; the same result as StartProgram.
StartResult OpenWebAddress(const std::string& url);

// Takes the named single-instance lock for the life of the process; false when another
// process holds it (a lock that cannot be made at all does not stop the program).
bool AcquireInstanceLock(const std::string& name);
// Whether another process holds the named lock now (without taking it).
bool IsInstanceLockHeld(const std::string& name);

}  // namespace platform
