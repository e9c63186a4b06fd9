/*
 * Sets up the application object from stored settings and data files, then runs the game one tick
 * at a time. The constructor turns away a second copy and finds the program's folder before it
 * reads the configuration, hues and macros; without a usable program path it stops early and
 * leaves installFound false. GameTick refreshes the shared time globals, advances the game clock,
 * updates the game's parts, draws the frame and keeps the connection alive. Key codes go to the
 * walker, the focused gump or the text input.
 */
#include "shell/CApp.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

#include "gump/CGumpManager.h"
#include "ingame/CTextInput.h"
#include "ingame/Macros.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Settings.h"
#include "platform/System.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMemory.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CSoundSystem.h"
#include "shell/Config.h"
#include "world/CPathFinder.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWeather.h"
#include "world/CWorld.h"

Global<CApp> g_App;

uint32_t g_FrameTickCount = 0;
uint32_t g_FrameTime = 0;
uint32_t g_WorldEnteredFlag = 0;
uint32_t g_GameServerFlag = 0;
CPlayer* g_Player = nullptr;

namespace {

constexpr uint32_t kBodyTickMs = 76;
constexpr uint32_t kSecondMs = 1000;
constexpr int32_t kKeepAliveSeconds = 60;
constexpr int kStepsPerMinute = 20;

constexpr const char* kOutOfMemoryText =
    "There is not enough memory to continue execution.  If you do not have virtual memory "
    "enabled, this could be the problem. Otherwise, you may be low on disk space, or may need "
    "to increase the amount of space allocated for virtual memory.";

// Joins folder and name into buf, adding "/" when the folder lacks one; an empty folder gives
// the bare name. Cut to the buffer rather than overflowing it.
char* JoinIntoBuffer(char* buf, size_t size, const char* folder, const char* name) {
    size_t n = std::strlen(folder);
    const char* sep = (n > 0 && folder[n - 1] != '/') ? "/" : "";
    std::snprintf(buf, size, "%s%s%s", folder, sep, name);
    return buf;
}

template <class T>
void FreeList(T**& list, int32_t count, const char* tag) {
    // A null list is skipped whatever its count, and the pointer is cleared at the end, so a
    // second call does nothing.
    if (!list) return;
    for (int32_t i = 0; i < count; ++i) CMemory::Free(list[i], tag);
    CMemory::Free(list, tag);
    list = nullptr;
}

}  // namespace

CApp::CApp() {
    // Set before anything else here, so that an allocation failing during the reads below can
    // already be reported.
    CMemory::SetOutOfMemoryHandler(OutOfMemoryHandler);

    // The main window holds a lock of its class name while it exists.
    if (platform::IsInstanceLockHeld(kWindowClassName)) {
        platform::ShowMessageBox("Another copy of VN is already running!", "",
                                 platform::MessageIcon::Information);
        std::exit(0);
    }

    // Without the program (a value too long for the folder field is as good as none) nothing
    // more is read; start-up shows the installation error.
    std::string exePath;
    // A value of exactly the field's size is refused as well, as its zero would not fit.
    if (!platform::ReadSetting("ExePath", exePath) || exePath.size() >= sizeof installFolder)
        return;
    size_t slash = exePath.rfind('/');
    // Keeps the last slash: "/games/vn/client" gives "/games/vn/". A value without a slash gives
    // an empty folder, and data names are then relative to the working directory.
    exePath.resize(slash == std::string::npos ? 0 : slash + 1);
    std::memcpy(installFolder, exePath.c_str(), exePath.size() + 1);
    installFound = true;

    ReadConfigFile(*this, true);
    ReadConfigFile(*this, false);
    ReadCharData();
    LoadMacros();
}

CApp::~CApp() {
    DeleteMacroList(macros);
    macros = nullptr;
    FreeList(serverNames, serverCount, "server names for CApp");
    FreeList(cityNames, cityCount, "city names for CApp");
    CMemory::Free(cityValues, "city values for CApp");
}

// chardata.mul: five speech hues, then five emote hues, u16 little-endian; what a short file
// lacks keeps its default.
void CApp::ReadCharData() {
    std::string path = platform::FindFileNoCase(installFolder, "chardata.mul");
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return;
    uint8_t bytes[2 * 2 * kCharacterSlots];
    size_t count = std::fread(bytes, 1, sizeof bytes, file) / 2;
    std::fclose(file);
    for (size_t i = 0; i < count; ++i) {
        // The low byte comes first: 0xB2, 0x02 gives 0x02B2, which is 690. Entries 0 to 4 are
        // speech hues, 5 to 9 emote hues.
        uint16_t hue = static_cast<uint16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
        if (i < kCharacterSlots)
            slotSpeechHues[i] = hue;
        else
            slotEmoteHues[i - kCharacterSlots] = hue;
    }
}

char* CApp::GetDataPath(const char* name) {
    // The buffer is shared by all calls, so a result holds only until the next one; copy it to
    // keep it. GetCDDataPath has its own buffer, so one path from each can be held together.
    static char path[1024];
    return JoinIntoBuffer(path, sizeof path, installFolder, name);
}

char* CApp::GetCDDataPath(const char* name) {
    static char path[1024];
    return JoinIntoBuffer(path, sizeof path, cdFolder, name);
}

void CApp::CreatePlayer() {
    // The serial is taken now, so playerSerial must be set before this call. A failed allocation
    // leaves g_Player null instead of throwing.
    g_Player = new (std::nothrow) CPlayer(playerSerial, 0, 0);
}

void CApp::GameTick() {
    g_FrameTickCount = platform::TickCount();
    g_FrameTime = platform::CalendarSeconds();
    // The unsigned difference stays right when the millisecond counter wraps: from 0xFFFFFFF0 to
    // 0x40 is 80 ms, enough for a tick. The two time globals are fresh even when the tick ends
    // here.
    if (g_FrameTickCount - lastBodyTick < kBodyTickMs) return;
    lastBodyTick = g_FrameTickCount;

    // Seconds are noticed only on body ticks. With ticks exactly 76 ms apart, 13 give 988 ms and
    // the 14th, at 1064, counts the second; the extra 64 ms are not carried over.
    bool secondPassed = g_FrameTickCount - lastSecondTick >= kSecondMs;
    if (secondPassed) {
        lastSecondTick = g_FrameTickCount;
        // The server may set any clock; out-of-range values roll over as well.
        if (++gameStep >= kStepsPerMinute) {
            gameStep = 0;
            if (++gameMinute >= 60) {
                gameMinute = 0;
                if (++gameHour >= 24) gameHour = 0;
            }
        }
    }

    // Movement and input are updated before the gumps and the drawing, so the frame shows this
    // tick's state. The gump manager and the display are used without a test and must exist before
    // the first full tick.
    if (g_PathFinder.Exists()) g_PathFinder->FollowPathStep();
    if (g_Music.Exists()) g_Music->Update();
    if (g_SoundSystem.Exists()) g_SoundSystem->Update();
    if (g_Mouse.Exists()) g_Mouse->Update();
    if (g_Walker.Exists()) g_Walker->Update();
    if (g_World.Exists()) g_World->UpdateMovement();
    if (secondPassed && g_World.Exists()) g_World->AgePendingTexts();
    if (g_Weather.Exists()) g_Weather->Update();
    g_GumpManager->TickGumps();
    g_Display->RenderFrame();

    if (!g_WorldEnteredFlag && !g_GameServerFlag) {
        // While neither flag is set the start time moves along, so the wait for the first ping
        // begins when one of them is set.
        lastKeepAliveTime = g_FrameTime;
    } else if (static_cast<int32_t>(g_FrameTime - lastKeepAliveTime) > kKeepAliveSeconds) {
        lastKeepAliveTime = g_FrameTime;
        uint8_t msg[2];
        CProtocol::BuildMsgPing(msg, 0);
        if (connection) connection->SendMsg(msg);
    }
}

void CApp::HandleKeyCommand(int code) {
    // The walk keys -8 to -1 and their map directions; the walker takes direction + 1, and a
    // character is never a repeated key.
    static constexpr int kWalkDirections[8] = {3, 4, 5, 2, 6, 1, 0, 7};
    if (code >= -8 && code <= -1) {
        // Code -8 picks entry 0, direction 3, and passes 4; code -2 picks direction 0 and passes
        // 1. Walk keys come before the focus test, so a focused gump does not receive them.
        if (g_Walker.Exists()) g_Walker->OnWalkKey(kWalkDirections[code + 8] + 1, 0);
        return;
    }
    // A focused gump gets Escape and Tab too. Without one, Escape closes gumps, Tab is dropped and
    // other codes go to the text input if there is one.
    if (CGump* focus = g_GumpManager->focus) {
        focus->OnKey(code);
    } else if (code == 27) {
        g_GumpManager->CloseEscapableGumps();
    } else if (code != 9 && textInput) {
        textInput->OnChar(code);
    }
}

int Random(int n) {
    return std::rand() % n;
}

void PrintVersionLine() {
    char text[32];
    std::snprintf(text, sizeof text, "VN Version %s.", kVersionText);
    ShowSystemMessage(0, 3, text);
}

void SendMenuTextCommand() {
    uint8_t msg[8];  // id, length, type and the empty text
    CProtocol::BuildMsgTextCommand(msg, 0x43, "", 0);
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

void OutOfMemoryHandler() {
    // Full screen is left first, so the box does not have to appear over a window covering the
    // desktop.
    if (IsFullScreenActive()) SetWindowedMode();
    platform::ShowMessageBox(kOutOfMemoryText, "Out of memory", platform::MessageIcon::Error);
    std::exit(1);
}
