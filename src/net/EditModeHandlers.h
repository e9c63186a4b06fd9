#pragma once
// The messages of a server that edits the world: while "EditServer" holds an address they
// store tile data, art, multis, skill entries and regions into the installed data files.
// Outside edit mode each is read and dropped, and nothing is stored. The messages that carry
// data only for edit tools are always dropped.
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

// Data for edit tools only, which the program drops.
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
