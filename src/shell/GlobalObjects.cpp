#include "shell/GlobalObjects.h"

#include <iterator>

#include "gump/CGumpManager.h"
#include "ingame/CHues.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "shell/CDataFiles.h"
#include "shell/CDirectDrawScreen.h"
#include "shell/CDisplay.h"
#include "shell/CMainWindow.h"
#include "shell/CMouse.h"
#include "shell/CMusic.h"
#include "shell/CRegionTable.h"
#include "shell/CSoundSystem.h"
#include "world/CAnimData.h"
#include "world/CFontTable.h"
#include "world/CMultiPreview.h"
#include "world/CPathFinder.h"
#include "world/CWalker.h"
#include "world/CWeather.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"

namespace {

struct GlobalSlot {
    void (*construct)();
    void (*destroy)();
};

template <auto& global>
constexpr GlobalSlot Slot() {
    return {[] { global.Construct(); }, [] { global.Destroy(); }};
}

// The fixed order: the cell draw order and rotation tables; CApp; the colour-blend tables;
// CDataFiles; the 64 x 32 table; the id-space bases; CMouse; the picture fetcher and the world
// view state; CWorldGrid; CWorld; CDisplay; CProtocol; CWorldMap; CWalker; CJournal; CMusic;
// CSoundSystem; CHues; CDirectDrawScreen; CFontTable; CGumpManager; the path finder; the light
// table; the animation data; CRegionTable; CWeather; the diamond row tables; CMainWindow.
// CMemory has no state and so no object.
constexpr GlobalSlot kGlobals[] = {
    Slot<g_App>(),        Slot<g_DataFiles>(),
    Slot<g_Mouse>(),      Slot<g_WorldView>(),
    Slot<g_WorldGrid>(),  Slot<g_World>(),
    Slot<g_Display>(),    Slot<g_Protocol>(),
    Slot<g_WorldMap>(),   Slot<g_Walker>(),
    Slot<g_Music>(),      Slot<g_SoundSystem>(),
    Slot<g_Hues>(),       Slot<g_DirectDrawScreen>(),
    Slot<g_FontTable>(),  Slot<g_GumpManager>(),
    Slot<g_PathFinder>(), Slot<g_MultiPreview>(),
    Slot<g_AnimData>(),   Slot<g_RegionTable>(),
    Slot<g_Weather>(),    Slot<g_MainWindow>(),
};

}  // namespace

void ConstructGlobalObjects() {
    for (const GlobalSlot& slot : kGlobals) {
        slot.construct();
        // Without the program folder the objects after the application would look for their
        // files in the current folder, and write some there; start-up stops at the installation
        // error instead.
        if (g_App.Exists() && !g_App->installFound) return;
    }
}

void DestroyGlobalObjects() {
    for (auto it = std::rbegin(kGlobals); it != std::rend(kGlobals); ++it) it->destroy();
}
