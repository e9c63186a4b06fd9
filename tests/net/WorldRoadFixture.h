#pragma once
// The login road's player with a world to enter: the data files with flat land around where
// the server will place the player, the world, the terrain map, the walker, the fonts for barks
// and the world's handlers. Helpers read what the world then holds.
#include <map>
#include <optional>

#include "fixtures/DataFileSet.h"
#include "fixtures/DataFilesEnvironment.h"
#include "fixtures/MapFiles.h"
#include "fixtures/TileDataFile.h"
#include "gump/CBarkGump.h"
#include "ingame/CJournal.h"
#include "net/LoginRoadDriver.h"
#include "net/WorldHandlers.h"
#include "world/CAnimData.h"
#include "world/CMobile.h"
#include "world/CPlayer.h"
#include "world/CWalker.h"
#include "world/CWorld.h"
#include "world/CWorldGrid.h"
#include "world/CWorldMap.h"
#include "world/CWorldView.h"
#include "world/ObjectLists.h"

class WorldRoadFixture : public LoginRoadDriver {
protected:
    static constexpr uint16_t kLand = 3;

    // Land id 3 at height z over every tile within 20 of (x, y); the tile data of the items.
    void OpenWorld(int32_t x, int32_t y, int8_t z, const std::map<int, FixtureItem>& items = {}) {
        // The data files and the fonts go to the program folder that the terrain map reads.
        files.emplace();
        const std::string& program = files->ProgramFolder();
        g_FontTable.Destroy();
        WriteRoadFonts(program);
        g_FontTable.Construct();
        fixtures::WriteMinimalDataFiles(program);
        fixtures::WriteFixtureFile(program, "tiledata.mul", TileDataFile({}, items));
        fixtures::MapFile map;
        map.Fill(x - 20, y - 20, x + 20, y + 20, kLand, z);
        map.Write(program);
        fixtures::WriteStatics(program, {});
        files->Open();
        g_WorldGrid.Construct();
        g_WorldView.Construct();
        g_WorldView->roofZ = kNoRoof;
        g_AnimData.Construct();
        g_World.Construct();
        g_WorldMap.Construct();
        g_Player = new CPlayer(1, 400, 0);
        g_Walker.Construct();
        RegisterWorldHandlers();
        g_Journal.Clear();
    }
    void TearDown() override {
        for (int32_t guard = 0; g_ObjectLists.newestObject && guard < 100000; ++guard)
            g_ObjectLists.newestObject->Release();
        for (int32_t guard = 0; g_ObjectLists.placedHead && guard < 100000; ++guard)
            g_ObjectLists.placedHead->Release();
        if (g_Player) g_Player->Release();
        g_Journal.Clear();
        g_Walker.Destroy();
        if (g_WorldMap.Exists()) g_WorldMap->Reset();
        g_WorldMap.Destroy();
        g_World.Destroy();
        g_AnimData.Destroy();
        g_WorldView.Destroy();
        g_WorldGrid.Destroy();
        files.reset();
        g_ObjectLists = ObjectLists{};
        LoginRoadDriver::TearDown();
    }

    static CMobile* Mobile(uint32_t serial) {
        CItem* found = g_World->FindObject(serial);
        return found && found->IsMobile() ? static_cast<CMobile*>(found) : nullptr;
    }
    static std::vector<std::string> Overhead(const CObject* object) {
        std::vector<std::string> texts;
        for (auto* b = static_cast<CBarkGump*>(object->overheadTexts.Get()); b; b = b->older)
            texts.push_back(b->text);
        return texts;
    }
    static const char* NewestJournalLine() { return g_Journal.tail ? g_Journal.tail->text : ""; }
    // The newest count journal lines, oldest first.
    static std::vector<std::string> JournalLines(size_t count) {
        std::vector<std::string> lines;
        for (const JournalEntry* e = g_Journal.tail; e && lines.size() < count; e = e->previous)
            lines.insert(lines.begin(), e->text);
        return lines;
    }

    std::optional<fixtures::DataFilesEnvironment> files;
};
