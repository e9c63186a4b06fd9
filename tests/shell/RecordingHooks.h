#pragma once
// Replaces every hook that start-up, the main loop and the frame tick reach in parts not built
// yet with one that writes its name and arguments to a log, and puts the hooks, the headless
// platform and the shell's globals back afterwards. The parts that exist (the window, the data
// files, the display, the gump manager, the connection) run as they are; what they do shows in
// the log through the hooks they reach in turn.
#include <string>
#include <vector>

#include "gump/CGump.h"
#include "gump/GumpHooks.h"
#include "shell/AppHooks.h"
#include "shell/CVersionOverlay.h"
#include "shell/DisplayHooks.h"
#include "shell/MainWindowHooks.h"

// A 10 x 10 gump at the top left, one colour, that logs its ticks ("gump.tick") and the keys it
// gets ("gump.onKey code").
class LoggingGump : public CGump {
public:
    explicit LoggingGump(uint16_t colour = 0x7C00);
    void Tick() override;
    void OnKey(int32_t code) override;
};

class RecordingHooks {
public:
    RecordingHooks();
    ~RecordingHooks();
    RecordingHooks(const RecordingHooks&) = delete;
    RecordingHooks& operator=(const RecordingHooks&) = delete;

    static std::vector<std::string> log;
    // Each sound update moves the clock on by this much; the one numbered quitOnSoundUpdate
    // (counting from 1) posts WM_QUIT with quitCode, so that the main loop ends at the next
    // pass. By default the first does.
    static uint32_t soundAdvanceMs;
    static int quitOnSoundUpdate;
    static int quitCode;

    // Objects of parts not built yet, handed out by their creation hooks and never looked into.
    static CTextInput* const textInput;
    static CMapGump* const worldView;

private:
    MainWindowHooks mainWindow_;
    DisplayHooks display_;
    GumpHooks gump_;
    VerDataHooks verData_;
    AppSoundHooks sound_;
    AppMusicHooks music_;
    AppWorldHooks world_;
    AppChatHooks chat_;
};
