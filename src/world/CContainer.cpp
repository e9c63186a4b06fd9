/*
 * Keeps a container's items in a doubly linked list and refreshes the gumps that show them.
 * AddItem takes the item off its old list, links it where the container's graphic calls for, sets
 * its parent and position, then updates the open windows. Shop contents are ordered by x and
 * spellbook contents by amount; anything else goes to the front. The destructor detaches the
 * container and deletes its open gump before releasing the contents.
 */
#include "world/CContainer.h"

#include "ingame/CShopGump.h"
#include "ingame/CSpellbookGump.h"

#include "ingame/CContainerGump.h"
#include "net/CConnection.h"
#include "net/CProtocol.h"
#include "shell/CApp.h"
#include "world/CellRules.h"
#include "world/ObjectGumps.h"

namespace {

constexpr uint8_t kBoardItemAdded = 4;

// Links item in front of `before` in the contents, or after the last content when null.
void LinkContent(CContainer* container, CItem* before, CItem* item) {
    if (before) {
        item->listNext = before;
        item->listPrev = before->listPrev;
        if (before->listPrev)
            before->listPrev->listNext = item;
        else
            container->contents = item;
        before->listPrev = item;
        return;
    }
    CObject* last = container->contents;
    while (last && last->listNext) last = last->listNext;
    // In an empty list last is null, and the item becomes the head.
    item->listPrev = last;
    item->listNext = nullptr;
    if (last)
        last->listNext = item;
    else
        container->contents = item;
}

// The first content for which below(content) is false: contents stay sorted ascending.
template <class Below>
CItem* FirstNotBelow(CContainer* container, Below below) {
    // An equal key stops the search, so a new item goes in front of its equals: 3 added to 1, 3, 5
    // lands before the old 3.
    for (CObject* c = container->contents; c; c = c->listNext)
        if (!below(static_cast<CItem*>(c))) return static_cast<CItem*>(c);
    return nullptr;
}

void SendBoardItemAdded(uint32_t board, uint32_t item) {
    if (!g_App.Exists() || !g_App->connection) return;
    uint8_t msg[16];
    CProtocol::BuildMsgBulletinBoardRequest(msg, kBoardItemAdded, board, item);
    g_App->connection->SendMsg(msg);
}

}  // namespace

CContainer::CContainer(uint32_t newSerial, uint16_t newGraphic, int8_t newFrameOffset)
    : CItem(newSerial, newGraphic, newFrameOffset) {}

CContainer::~CContainer() {
    if (!unplaced) CItem::Detach();
    ReleaseSlices(slices);
    // The gump goes before the contents, so it never outlives the items it shows.
    if (CGump* open = openGump) delete open;
    CloseWindows();
    ReleaseContents();
}

void CContainer::InsertIntoCell() {
    // The shift moves x and y by equal and opposite amounts, keeping their sum: shift 2 takes (10,
    // 10) to (12, 8).
    InsertAt(*this, ObjectDrawKey(z, GetTileFlags(), GetHeight()), x + slices.cellShift,
             y - slices.cellShift);
}

bool CContainer::AddItem(CItem* item, CContainer* container, int16_t x, int16_t y, int16_t z) {
    // A container inside itself would be released with it before it is used again.
    if (!item || !container || item == container || container->IsHeldBy(item)) return false;
    // Every refusal comes before this line, so a failed call leaves the item where it was.
    if (!item->unplaced) item->Detach();  // no list may keep an item that went elsewhere
    auto place = [&] {
        item->parent = container;
        item->x = x;
        item->y = y;
        item->z = z;
        // Marks the item as listed, which is what makes a later AddItem detach it first.
        item->unplaced = 0;
    };
    CGump* open = container->openGump;

    if (container->graphic == kShopContainerGraphic) {
        // Compares with the new x passed in, since item->x holds the old position until place()
        // runs.
        LinkContent(container, FirstNotBelow(container, [&](CItem* c) { return c->x < x; }), item);
        place();
        if (open && open->IsContainerGump()) static_cast<CContainerGump*>(open)->RedrawItem(item);
        // Shop gumps are looked for among the windows of the container's parent, and the item's
        // quantity is dropped before the list is redrawn.
        ForEachWindowOf(container->parent, [&](CGump* g) {
            if (CShopGump* shop = CShopGump::Following(g)) {
                shop->DropQuantity(item->serial);
                shop->RedrawList();
            }
        });
        return true;
    }

    if (container->graphic == kSpellbookGraphic) {
        uint16_t amount = item->amount;
        // Among amounts 4 and 9, a new 7 is linked between them.
        LinkContent(container,
                    FirstNotBelow(container, [&](CItem* c) { return c->amount < amount; }), item);
        place();
        if (open && open->IsSpellbookGump()) static_cast<CSpellbookGump*>(open)->RedrawPages();
        return true;
    }

    item->listPrev = nullptr;
    item->listNext = container->contents;
    // The old head is linked back before contents changes; the other way round, the item would
    // become its own predecessor.
    if (container->contents) container->contents->listPrev = item;
    container->contents = item;
    place();
    // Runs after place(), so a redraw finds the item's new parent and position.
    if (open) {
        if (open->IsSpellbookGump())
            static_cast<CSpellbookGump*>(open)->RedrawPages();
        else if (open->IsContainerGump())
            static_cast<CContainerGump*>(open)->RedrawItem(item);
        else if (open->IsBBGump())
            SendBoardItemAdded(container->serial, item->serial);
    }
    // A corpse on the ground shows what it holds: its picture is boxed anew.
    if (container->IsCorpse() && !container->parent && container->inCell) {
        container->RemoveFromCell();
        container->InsertIntoCell();
    }
    return true;
}

void CContainer::ReleaseContents() {
    while (CItem* item = contents) {
        // Read before Release, after which the item may no longer exist.
        CItem* next = static_cast<CItem*>(item->listNext);
        item->Release();
        // Without this step an item that stayed at the head would be released again and again.
        if (contents == item) contents = next;  // an item that was not placed here
    }
}
