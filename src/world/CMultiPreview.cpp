/*
 * Turns the records of one multi into short-lived parts in the world. LoadMulti fills the
 * component list, PlaceAt makes one CMultiPart per component, and RemoveParts releases them. The
 * parts are not kept here: each joins g_ObjectLists.previewHead as it is constructed, and
 * RemoveParts finds them there.
 */
#include "world/CMultiPreview.h"

#include "gump/CGumpManager.h"
#include "shell/CDataFiles.h"
#include "shell/CMouse.h"
#include "world/CMultiPart.h"
#include "world/CWorld.h"
#include "world/CWorldView.h"
#include "world/LittleEndian.h"
#include "world/MultiComponents.h"
#include "world/ObjectLists.h"

Global<CMultiPreview> g_MultiPreview;

namespace {

constexpr uint32_t kMultiIndexFile = 13;
constexpr uint32_t kMultiDataFile = 14;

// The object before a part in its cell list is drawn over by it: its box must be redrawn.
void InvalidateCellPredecessor(const CRenderObj& part) {
    if (part.prev) part.prev->Invalidate();
}

}  // namespace

bool CMultiPreview::LoadMulti(int32_t multiId, int32_t ox, int32_t oy, int32_t /*oz*/) {
    if (!g_DataFiles.Exists() || multiId < 0) return false;
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = g_DataFiles->GetEntry(kMultiIndexFile, kMultiDataFile,
                                                 static_cast<uint32_t>(multiId), length, extra);
    if (!entry) return false;
    // The division drops an incomplete record at the end of the entry.
    const uint32_t count = length / kMultiRecordSize;
    components_.clear();
    components_.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* r = entry + i * kMultiRecordSize;
        // Offsets are signed 16-bit values: a stored 0xFFFE is -2, and with ox 3 the component
        // gets dx -5.
        components_.push_back({static_cast<int16_t>(static_cast<int16_t>(ReadLE16(r + 2)) - ox),
                               static_cast<int16_t>(static_cast<int16_t>(ReadLE16(r + 4)) - oy),
                               ReadLE16(r)});
    }
    // Set even when the entry held no whole record, so HasComponents means loaded, not non-empty.
    hasList_ = true;
    active = 1;
    return true;
}

void CMultiPreview::PlaceAt(int32_t x, int32_t y) {
    if (!g_World.Exists()) return;
    for (const PreviewComponent& c : components_) {
        const int32_t partX = x + c.dx, partY = y + c.dy;
        const int32_t z = g_World->GetTopZ(partX, partY);
        auto* part = new CMultiPart(c.graphic, static_cast<int16_t>(partX),
                                    static_cast<int16_t>(partY), static_cast<int16_t>(z));
        InvalidateCellPredecessor(*part);
    }
}

void CMultiPreview::RemoveParts() {
    while (CMultiPart* part = g_ObjectLists.previewHead) {
        // This must come before Release, since the part's prev link is needed to find the object
        // it covered.
        InvalidateCellPredecessor(*part);
        part->Release();
    }
}

void CMultiPreview::Clear() {
    components_.clear();
    components_.shrink_to_fit();
    hasList_ = false;
}

void PlaceMultiPreviewUnderPointer() {
    if (!g_MultiPreview.Exists() || !g_MultiPreview->HasComponents() || !g_Mouse.Exists() ||
        !g_GumpManager.Exists())
        return;
    int32_t x, y;
    g_Mouse->GetPosition(x, y);
    CGump* under = g_GumpManager->GumpAt(x, y, nullptr, true);
    // Nothing is placed while a gump other than the map's is under the pointer.
    if (!under || !under->IsMapGump()) return;
    const CRenderObj* tile = FindLandTileAt(x, y);
    if (!tile) return;
    g_MultiPreview->PlaceAt(tile->x, tile->y);
}

void RemoveMultiPreviewParts() {
    // HasComponents is not asked here, so parts still standing are removed even after Clear has
    // dropped the list.
    if (g_MultiPreview.Exists()) g_MultiPreview->RemoveParts();
}
