#pragma once
// The calls that start-up, the main loop, the frame tick and the key routing make into parts of
// the program that are plugged in from outside. Each member is named after the function it stands
// for; the defaults do nothing (or the least that keeps the program running), so the shell runs
// on its own and tests can record what it calls.
#include <cstdint>

class CApp;
class CConnection;
class CGump;
class CNetInfo;
class CPlayer;
class CTextInput;
struct MacroRecord;

// The main window and its message pump.
struct MainWindowHooks {
    // CMainWindow::Create; takes the lock named kMainWindowClass.
    void (*create)();
    // Removes and dispatches every waiting window message, calling afterEach after each one;
    // true when WM_QUIT came, with its exit code in exitCode.
    bool (*pumpMessages)(void (*afterEach)(), int& exitCode);
    // Whether full screen is active on the DirectDraw screen; SetWindowedMode leaves it.
    bool (*fullScreenActive)();
    void (*setWindowedMode)();
    // The window's module state that start-up and shutdown change.
    uint32_t* cursorTimerId;
    bool* systemCursorShown;
};

// The data-file layer.
struct DataFilesHooks {
    void (*open)();  // CDataFiles::Open
    void (*loadVerData)();
};

// The mouse and cursor manager.
struct MouseHooks {
    void (*prepareCursors)();
    void (*enableDrawing)(bool on);
    void (*update)();
    // The drawing lock, held while the cursor timer is killed.
    void (*enterDrawingLock)();
    void (*leaveDrawingLock)();
};

// The display object.
struct DisplayHooks {
    void (*createWorldView)();
    void (*renderFrame)();
    // CDisplay::MakeColor16 of 8-bit components.
    uint16_t (*makeColor16)(uint8_t r, uint8_t g, uint8_t b);
};

// Sound effects, music and the intro movie.
struct SoundHooks {
    void (*init)();    // CSoundSystem::Init
    void (*update)();  // CSoundSystem::Update
};
struct MusicHooks {
    void (*update)();
    bool (*playSong)(int index, bool replace, bool force);
    void (*playIntroMovie)();
};

// The world: walking, path following, movement, weather, the preview and the player object.
struct WorldHooks {
    void (*followPathStep)();
    void (*walkerUpdate)();            // CWalker::Update
    void (*onWalkKey)(int direction);  // CWalker::OnWalkKey
    void (*updateMovement)();          // CWorld::UpdateMovement
    void (*agePendingTexts)();         // CWorld::AgePendingTexts
    void (*weatherUpdate)();           // CWeather::Update
    void (*createMultiPreview)();
    CPlayer* (*createPlayer)(uint32_t serial);
    void (*deletePlayer)(CPlayer* player);
};

// The socket library, the connection and the builders of outgoing messages.
struct NetHooks {
    CNetInfo* (*createNetInfo)();
    void (*deleteNetInfo)(CNetInfo* netInfo);
    CConnection* (*createConnection)();
    void (*deleteConnection)(CConnection* connection);
    void (*poll)(CConnection* connection);                   // CConnection::Poll
    void (*sendMsg)(CConnection* connection, uint8_t* msg);  // CConnection::SendMsg
    void (*buildMsgPing)(uint8_t* msg, uint8_t value);
    void (*buildMsgTextCommand)(uint8_t* msg, uint8_t type, const char* text, int32_t length);
};

// The gump manager and the focus gump.
struct GumpHooks {
    void (*recreateMemoryDC)();
    void (*tickGumps)();
    CGump* (*focusGump)();
    void (*onKey)(CGump* gump, int code);  // the gump's OnKey
    void (*closeEscapableGumps)();
};

// Word lists, macros, the typed-text line and system messages.
struct ChatHooks {
    void (*loadWordLists)();        // CApp::LoadWordLists
    void (*loadMacros)(CApp& app);  // CApp::LoadMacros, run inside the CApp constructor
    void (*deleteMacroList)(MacroRecord* head);
    CTextInput* (*createTextInput)();
    void (*deleteTextInput)(CTextInput* textInput);
    void (*onChar)(CTextInput* textInput, int code);  // CTextInput::OnChar
    void (*showSystemMessage)(uint16_t hue, uint16_t font, const char* text);
};

extern MainWindowHooks g_MainWindowHooks;
extern DataFilesHooks g_DataFilesHooks;
extern MouseHooks g_MouseHooks;
extern DisplayHooks g_DisplayHooks;
extern SoundHooks g_SoundHooks;
extern MusicHooks g_MusicHooks;
extern WorldHooks g_WorldHooks;
extern NetHooks g_NetHooks;
extern GumpHooks g_GumpHooks;
extern ChatHooks g_ChatHooks;
