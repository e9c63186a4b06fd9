#pragma once
// What the art and gump blitters call in other parts of the program: the data-file layer's
// entries and the world's redraw after an art update. Each hook is named after the function it
// stands for; the defaults find no entry and do nothing.
#include <cstdint>

struct PictureHooks {
    // CDataFiles::GetEntry: the entry's bytes with its length and extra word; null with
    // length 0 when the entry does not exist.
    const uint8_t* (*getEntry)(uint32_t indexFileId, uint32_t dataFileId, uint32_t index,
                               uint32_t* length, uint32_t* extra) =
        [](uint32_t, uint32_t, uint32_t, uint32_t* length, uint32_t* extra) {
            *length = 0;
            *extra = 0;
            return static_cast<const uint8_t*>(nullptr);
        };
    // CDataFiles::WriteEntry: stores an entry sent by an edit-mode server; no data and length
    // 0 removes it.
    void (*writeEntry)(uint32_t indexFileId, uint32_t dataFileId, uint32_t index, uint32_t extra,
                       const uint8_t* data, uint32_t length) =
        [](uint32_t, uint32_t, uint32_t, uint32_t, const uint8_t*, uint32_t) {};
    // Marks dirty every land tile that shows the land art id.
    void (*invalidateLandArt)(uint32_t landArtId) = [](uint32_t) {};
    // Inserts again every object that shows the graphic.
    void (*reinsertStaticsWithArt)(uint32_t graphic) = [](uint32_t) {};
};

extern PictureHooks g_PictureHooks;

// Data-file ids of the picture files.
constexpr uint32_t kArtIndexFile = 3, kArtDataFile = 4;
constexpr uint32_t kGumpIndexFile = 11, kGumpDataFile = 12;
