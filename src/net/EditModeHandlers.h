#pragma once
// The messages of a server that edits the world: while "EditServer" holds an address they
// store tile data, art, multis, skill entries and regions into the installed data files, and
// hand what they carry for edit tools to the edit-data listener. Outside edit mode each is read
// and dropped, and nothing is stored.
#include <cstdint>
#include <memory>

#include "net/MsgReader.h"

// "EditServer" holds an address other than 0.
bool InEditMode();

// Stored data.
void OnMsgTileDataPatch(MsgReader& msg);
void OnMsgArtPatch(MsgReader& msg);
void OnMsgMultiPatch(MsgReader& msg);
void OnMsgSkillsPatch(MsgReader& msg);
void OnMsgRegion(MsgReader& msg);

// Data for edit tools only.
void OnMsgEditData3E(MsgReader& msg);
void OnMsgEditData3F(MsgReader& msg);
void OnMsgEditData40(MsgReader& msg);
void OnMsgEditData43(MsgReader& msg);
void OnMsgEditMapBlock(MsgReader& msg);
void OnMsgEditData45(MsgReader& msg);

// byteCount bytes of 12-byte multi records (graphic, dx, dy, dz, flags) in network order, in
// host order in a new buffer of byteCount bytes; bytes after the last whole record are copied
// as they are.
std::unique_ptr<uint8_t[]> ConvertMultiRecords(const uint8_t* records, uint32_t byteCount);

// What each edit-mode message is about, for the listener.
enum class EditDataKind : uint8_t {
    kTileData,
    kArt,
    kMulti,
    kSkill,
    kRegion,
    kData3E,
    kData3F,
    kData40,
    kData43,
    kMapBlock,
    kData45,
};

// An edit tool that follows the server's edits. Each edit-mode message tells it, after its
// work, the message's number with its data in host order (size bytes), or the number alone
// (no data, size 0), as each handler's comment says. The program registers none of its own.
class EditDataListener {
public:
    virtual void OnEditData(EditDataKind kind, uint32_t number, const uint8_t* data,
                            uint32_t size) = 0;

protected:
    ~EditDataListener() = default;
};

// Registers the listener (null: none); the caller keeps it alive while it is registered.
void SetEditDataListener(EditDataListener* listener);
// Tells the registered listener, if any.
void NotifyEditData(EditDataKind kind, uint32_t number, const uint8_t* data = nullptr,
                    uint32_t size = 0);
