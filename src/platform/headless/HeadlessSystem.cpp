/*
 * Answers the system services from the shared state instead of the desktop. Message boxes and
 * program starts are recorded, and the clipboard text and start result are the ones set
 * beforehand. Instance locks are two sets of names: those held elsewhere, which block acquiring,
 * and those acquired here.
 */
#include <cstdio>

#include "platform/System.h"
#include "platform/headless/HeadlessState.h"

namespace headless {

const std::vector<MessageBoxRecord>& MessageBoxes() {
    return TheState().boxes;
}

void SetClipboardText(const std::string& text, bool present) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.clipboard = text;
    s.clipboardPresent = present;
}

const std::vector<std::vector<std::string>>& StartedPrograms() {
    return TheState().started;
}

const std::vector<std::string>& StartedFolders() {
    return TheState().startedFolders;
}

void SetStartResult(const platform::StartResult& result) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    s.startResult = result;
}

void SetLockHeldElsewhere(const std::string& name, bool held) {
    State& s = TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (held)
        s.locksHeldElsewhere.insert(name);
    else
        s.locksHeldElsewhere.erase(name);
}

}  // namespace headless

namespace platform {

void ShowMessageBox(const std::string& text, const std::string& caption, MessageIcon icon) {
    headless::State& s = headless::TheState();
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.boxes.push_back({text, caption, icon});
    }
    std::fprintf(stderr, "[%s] %s\n", caption.c_str(), text.c_str());
}

bool GetClipboardText(std::string& text) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    // text stays unchanged without a clipboard text; an empty text marked present still succeeds.
    if (!s.clipboardPresent) return false;
    text = s.clipboard;
    return true;
}

StartResult StartProgram(const std::vector<std::string>& argv, const std::string& folder) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    // Both lists grow together, so the same index in each describes one start, whatever result is
    // returned.
    s.started.push_back(argv);
    s.startedFolders.push_back(folder);
    return s.startResult;
}

StartResult OpenWebAddress(const std::string& url) {
    // Recorded like other starts, as the two arguments "xdg-open" and the address with an empty
    // folder.
    return StartProgram({"xdg-open", url}, "");
}

bool AcquireInstanceLock(const std::string& name) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    if (s.locksHeldElsewhere.count(name)) return false;
    // Acquiring a name twice succeeds both times, since the set simply keeps one entry.
    s.locksHeld.insert(name);
    return true;
}

bool IsInstanceLockHeld(const std::string& name) {
    headless::State& s = headless::TheState();
    std::lock_guard<std::mutex> guard(s.lock);
    // A lock this process acquired itself does not count here.
    return s.locksHeldElsewhere.count(name) != 0;
}

}  // namespace platform
