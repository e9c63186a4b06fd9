#pragma once
// The calls that start-up, the main loop, the frame tick and the key routing make into other
// parts of the program. Each member is named after the function it stands for. The defaults
// call the parts that exist and do nothing for the others (until they are plugged in), so the
// shell runs on its own and tests can record what it calls.
#include <cstdint>

class CApp;
class CConnection;
class CGump;
class CNetInfo;
class CPlayer;
class CTextInput;
struct MacroRecord;

// The main window and its message pump.
struct AppWindowHooks {
    bool (*create)();  // CMainWindow::Create; false when no window could be made
    // Removes and dispatches every waiting window message, calling afterEach after each one;
    // true when WM_QUIT came, with its exit code in exitCode.
    bool (*pumpMessages)(void (*afterEach)(), int& exitCode);
};

// The data-file layer.
struct AppDataFilesHooks {
    void (*open)();  // CDataFiles::Open
    void (*loadVerData)();
};

// The display object.
struct AppDisplayHooks {
    void (*createWorldView)();
    void (*renderFrame)();
    // CDisplay::MakeColor16 of 8-bit components.
    uint16_t (*makeColor16)(uint8_t r, uint8_t g, uint8_t b);
};

// Sound effects, music and the intro movie.
struct AppSoundHooks {
    void (*init)();    // CSoundSystem::Init
    void (*update)();  // CSoundSystem::Update
};
struct AppMusicHooks {
    void (*update)();
    bool (*playSong)(int index, bool replace, bool force);
    void (*playIntroMovie)();
};

// The world: walking, path following, movement, weather, the preview and the player object.
struct AppWorldHooks {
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
struct AppNetHooks {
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
struct AppGumpHooks {
    void (*recreateMemoryDC)();
    void (*tickGumps)();
    CGump* (*focusGump)();
    void (*onKey)(CGump* gump, int code);  // the gump's OnKey
    void (*closeEscapableGumps)();
};

// Word lists, macros, the typed-text line and system messages.
struct AppChatHooks {
    void (*loadWordLists)();        // CApp::LoadWordLists
    void (*loadMacros)(CApp& app);  // CApp::LoadMacros, run inside the CApp constructor
    void (*deleteMacroList)(MacroRecord* head);
    CTextInput* (*createTextInput)();
    void (*deleteTextInput)(CTextInput* textInput);
    void (*onChar)(CTextInput* textInput, int code);  // CTextInput::OnChar
    void (*showSystemMessage)(uint16_t hue, uint16_t font, const char* text);
};

extern AppWindowHooks g_AppWindowHooks;
extern AppDataFilesHooks g_AppDataFilesHooks;
extern AppDisplayHooks g_AppDisplayHooks;
extern AppSoundHooks g_AppSoundHooks;
extern AppMusicHooks g_AppMusicHooks;
extern AppWorldHooks g_AppWorldHooks;
extern AppNetHooks g_AppNetHooks;
extern AppGumpHooks g_AppGumpHooks;
extern AppChatHooks g_AppChatHooks;
