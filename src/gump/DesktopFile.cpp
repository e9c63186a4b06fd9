// The desktop file: where the player's own windows stood when the program ended, put back when
// the same character next enters the world. Little-endian: the player's serial, then one
// record per window (a type byte, i16 x, i16 y and a tail of the type's own).
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "gump/CGump.h"
#include "gump/CGumpManager.h"
#include "gump/GumpFactory.h"
#include "ingame/CFightingGump.h"
#include "ingame/CSpellIconGump.h"
#include "ingame/CStatusGump.h"
#include "ingame/SkillTables.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "platform/Files.h"
#include "shell/CApp.h"
#include "world/CPlayer.h"
#include "world/LittleEndian.h"

namespace {

enum DesktopType : uint8_t {
    kPaperdollRecord = 0,
    kStatusRecord = 1,
    kTextRecord = 2,
    kSkillRecord = 4,
    kOptionsRecord = 6,
    kFightingRecord = 7,
    kSpellIconRecord = 8,
};

constexpr int32_t kMaxSpell = 64;
constexpr uint8_t kStatusQuery = 4;
constexpr uint8_t kSkillsQuery = 5;

// "desktop.vn1" to "desktop.vn5" in the program folder; empty for a slot outside 0 to 4.
std::string DesktopPath() {
    uint32_t slot = g_App->currentSlot;
    if (slot >= kCharacterSlots) return {};
    char name[16];
    std::snprintf(name, sizeof name, "desktop.vn%u", slot + 1);
    return g_App->GetDataPath(name);
}

CRenderObj* PlayerObject() {
    return static_cast<CRenderObj*>(g_Player);
}

void Put8(std::string& out, uint32_t value) {
    out.push_back(static_cast<char>(value & 0xFF));
}
void Put16(std::string& out, uint32_t value) {
    Put8(out, value);
    Put8(out, value >> 8);
}
void Put32(std::string& out, uint32_t value) {
    Put16(out, value);
    Put16(out, value >> 16);
}

// The record type a top-level gump saves as, or -1 for a gump that is not saved.
int32_t RecordTypeOf(CGump* g, const CGumpManager& manager) {
    CRenderObj* player = PlayerObject();
    if (g->IsPaperdollGump() && player && g->owner == player) return kPaperdollRecord;
    if (g->IsStatusGump() && player && g->owner == player) return kStatusRecord;
    if (g->IsTextGump()) return kTextRecord;
    if (g->IsSpellIconGump()) return kSpellIconRecord;
    if (g == manager.skillGump) return kSkillRecord;
    if (g == manager.clientCfgGump) return kOptionsRecord;
    if (g == manager.fightingGump) return kFightingRecord;
    return -1;
}

void PutRecord(std::string& out, uint8_t type, CGump* g) {
    Put8(out, type);
    Put16(out, static_cast<uint32_t>(g->x));
    Put16(out, static_cast<uint32_t>(g->y));
    if (type == kSpellIconRecord) {
        Put8(out, static_cast<uint8_t>(static_cast<CSpellIconGump*>(g)->SpellNumber()));
        return;
    }
    Put8(out, g->minimised ? 1 : 0);
    if (type == kTextRecord || type == kSkillRecord) {
        Put16(out, static_cast<uint32_t>(g->width));
        Put16(out, static_cast<uint32_t>(g->height));
    }
}

// The bytes of a record after its type byte, or 0 for a type the file does not use.
int32_t TailLength(uint8_t type) {
    switch (type) {
        case kPaperdollRecord:
        case kStatusRecord:
        case kOptionsRecord:
        case kFightingRecord:
        case kSpellIconRecord:
            return 5;
        case kTextRecord:
        case kSkillRecord:
            return 9;
        default:
            return 0;
    }
}

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    uint8_t chunk[4096];
    size_t count;
    while ((count = std::fread(chunk, 1, sizeof chunk, file)) > 0)
        bytes.insert(bytes.end(), chunk, chunk + count);
    std::fclose(file);
    return true;
}

void Send(uint8_t* msg) {
    if (g_App->connection) g_App->connection->SendMsg(msg);
}

void SendMobileQuery(uint8_t type, uint32_t serial) {
    uint8_t msg[16];
    CProtocol::BuildMsgMobileQuery(msg, type, serial);
    Send(msg);
}

// A window size the screen can hold.
bool SizeFits(int32_t width, int32_t height) {
    return width > 0 && width <= 640 && height > 0 && height <= 480;
}

// One record read from the file.
struct SavedWindow {
    uint8_t type;
    int16_t x, y;
    uint8_t minimised;  // the spell number of a spell icon
    uint16_t width, height;
};

// Reopens one saved window, or keeps its layout until the server opens it; a record with a
// size or spell the screen cannot show, or beyond the pending list, is dropped.
void RestoreWindow(CGumpManager& manager, const SavedWindow& w) {
    uint32_t serial = g_Player->serial;
    uint32_t minimised = w.minimised ? 1 : 0;
    auto pend = [&] {
        if (manager.pendingCount >= kMaxPendingDesktopRecords) return false;
        manager.pendingRecords[manager.pendingCount++] =
            DesktopRecord{w.type, minimised, w.x, w.y, w.width, w.height};
        return true;
    };
    auto place = [&](CGump* g) {
        g->x = w.x;
        g->y = w.y;
    };
    int32_t x = w.x, y = w.y;
    switch (w.type) {
        case kPaperdollRecord: {
            if (g_Player->IsDead() || !pend()) return;
            uint8_t msg[16];
            CProtocol::BuildMsgUse(msg, serial);
            Send(msg);
            return;
        }
        case kStatusRecord: {
            auto* status = new CStatusGump(PlayerObject(), minimised != 0);
            place(status);
            status->AddToParent(nullptr);
            SendMobileQuery(kStatusQuery, serial);
            return;
        }
        case kTextRecord:
            if (!SizeFits(w.width, w.height)) return;
            if (CGump* text = manager.OpenGump(nullptr, kTextGumpId, nullptr, false)) {
                text->Resize(w.width, w.height);
                if (minimised) CGump::Minimize(text);
                place(text);
            }
            return;
        case kSkillRecord:
            if (!SizeFits(w.width, w.height) || !pend()) return;
            SendMobileQuery(kSkillsQuery, serial);
            SkillWindowWanted = true;
            return;
        case kOptionsRecord:
            if (CGump* options = manager.OpenGump(nullptr, kClientCfgGumpId, nullptr, false)) {
                if (minimised) CGump::Minimize(options);
                place(options);
            }
            return;
        case kFightingRecord:
            if (minimised) x = y = 0;
            {
                auto* fighting = new CFightingGump(x, y);
                if (minimised) {
                    CGump::Minimize(fighting);
                    place(fighting);
                }
                fighting->AddToParent(nullptr);
            }
            return;
        case kSpellIconRecord:
            if (w.minimised < 1 || w.minimised > kMaxSpell) return;
            (new CSpellIconGump(x, y, w.minimised - 1))->AddToParent(nullptr);
            return;
        default:
            return;
    }
}

}  // namespace

void CGumpManager::SaveDesktop() {
    if (!g_WorldEnteredFlag || !g_Player) return;
    std::string path = DesktopPath();
    if (path.empty()) return;
    std::string out;
    Put32(out, g_Player->serial);
    // Back to front: the restore links each window at the front, so the saved stacking returns.
    for (CGump* g = tail; g; g = g->prev) {
        int32_t type = RecordTypeOf(g, *this);
        if (type >= 0) PutRecord(out, static_cast<uint8_t>(type), g);
    }
    platform::ReplaceFileContents(path, out, 0644);
}

bool CGumpManager::TakePendingRecord(uint8_t type, CRenderObj* owner, DesktopRecord& record) {
    if (type == kPaperdollRecord && (!owner || owner != PlayerObject())) return false;
    for (int32_t i = 0; i < pendingCount; ++i) {
        if (pendingRecords[i].type != type) continue;
        record = pendingRecords[i];
        for (int32_t j = i + 1; j < pendingCount; ++j) pendingRecords[j - 1] = pendingRecords[j];
        if (--pendingCount == 0) pendingRestore = 0;
        return true;
    }
    return false;
}

void CGumpManager::RestoreDesktop() {
    std::string path = DesktopPath();
    std::vector<uint8_t> bytes;
    if (path.empty() || !g_Player || !ReadWholeFile(path, bytes)) return;
    if (bytes.size() < 4) return;
    uint32_t serial = ReadLE32(bytes.data());
    if (serial != g_Player->serial) return;
    pendingRestore = 1;
    pendingCount = 0;

    size_t at = 4;
    while (at < bytes.size()) {
        uint8_t type = bytes[at];
        int32_t tail = TailLength(type);
        // A type the file does not use, or a record cut short, leaves the rest unread.
        if (tail == 0 || bytes.size() - at - 1 < static_cast<size_t>(tail)) break;
        const uint8_t* r = &bytes[at + 1];
        at += 1 + tail;
        SavedWindow w{};
        w.type = type;
        w.x = static_cast<int16_t>(ReadLE16(r));
        w.y = static_cast<int16_t>(ReadLE16(r + 2));
        w.minimised = r[4];
        if (tail == 9) {
            w.width = ReadLE16(r + 5);
            w.height = ReadLE16(r + 7);
        }
        RestoreWindow(*this, w);
    }
    if (pendingCount == 0) pendingRestore = 0;
}
