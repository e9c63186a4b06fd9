#pragma once
// Replaces every hook of the start-up, the main loop and the frame tick (and the cursor
// manager's) with one that writes its name and arguments to a log, and puts the hooks, the headless
// platform and the shell's globals back afterwards.
#include <string>
#include <vector>

#include "shell/AppHooks.h"
#include "shell/MainWindowHooks.h"
#include "shell/MouseHooks.h"

class RecordingHooks {
public:
    RecordingHooks();
    ~RecordingHooks();
    RecordingHooks(const RecordingHooks&) = delete;
    RecordingHooks& operator=(const RecordingHooks&) = delete;

    static std::vector<std::string> log;
    // What the focus-gump hook answers; null for none.
    static CGump* focus;
    // Window messages dispatched by each call of the pump, by pass; then none.
    static std::vector<int> messagesPerPump;
    // The pump reports WM_QUIT with quitCode on this call (counting from 1).
    static int quitOnPump;
    static int quitCode;
    // Each connection poll moves the clock on by this much.
    static uint32_t pollAdvanceMs;
    // What the window creation answers.
    static bool windowCreated;

    // Fake objects handed out by the creation hooks.
    static CPlayer* const player;
    static CTextInput* const textInput;
    static CConnection* const connection;
    static CNetInfo* const netInfo;

private:
    MainWindowHooks mainWindowHooks_;
    MouseHooks mouse_;
    AppWindowHooks window_;
    AppDataFilesHooks dataFiles_;
    AppDisplayHooks display_;
    AppSoundHooks sound_;
    AppMusicHooks music_;
    AppWorldHooks world_;
    AppNetHooks net_;
    AppGumpHooks gump_;
    AppChatHooks chat_;
};
