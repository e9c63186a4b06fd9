/*
 * Turns raw art entries into checked pictures, answers pixel lookups and stores updates. GetArt
 * fetches an entry and hands it to the land or static factory, which tests it against its length
 * before TakeEntry keeps a pointer to it; a picture that fails stays empty. Row and GetArtPixel
 * follow offsets and runs without bounds checks on the entry, so they depend on that test.
 * UpdateArt goes the other way: it measures the incoming entry, writes it, then has the world
 * refresh.
 */
#include "world/ArtPicture.h"

#include <cstddef>
#include <cstring>
#include <limits>

#include "shell/CDataFiles.h"
#include "shell/ErrorBox.h"
#include "world/CWorldView.h"
#include "world/LittleEndian.h"

namespace {

constexpr uint32_t kArtIndexFile = 3, kArtDataFile = 4;
constexpr uint32_t kHeaderBytes = 8;
constexpr uint32_t kLandUpdateBytes = 2048;

// Row offsets count u16 words from the start of the run data.
uint32_t RunDataStart(int32_t height) {
    return kHeaderBytes + 2 * static_cast<uint32_t>(height);
}

// Whether the runs from word `at` of the run data (words long) end inside it and stay within
// the width. Each run but the last covers a column, so a row has at most width + 1 runs.
bool RowFits(const uint8_t* runData, uint32_t words, uint32_t at, int32_t width) {
    int64_t column = 0;
    for (;;) {
        if (uint64_t{at} + 2 > words) return false;
        uint32_t skip = ReadLE16(runData + 2 * at), count = ReadLE16(runData + 2 * at + 2);
        at += 2;
        // The end pair returns before its skip is counted, so that skip may hold any value.
        if (count == 0) return true;
        column += skip;
        // With width 10, runs {3, 4} and {2, 2} reach column 7, then 9 + 2 = 11, and the row is
        // refused.
        if (column + count > width || uint64_t{at} + count > words) return false;
        column += count;
        at += count;
    }
}

}  // namespace

ArtPicture ArtPicture::FromStaticEntry(const uint8_t* entry, uint32_t length) {
    ArtPicture picture;
    if (!entry || length < kHeaderBytes) return picture;
    int32_t width = ReadLE16(entry + 4), height = ReadLE16(entry + 6);
    uint32_t start = RunDataStart(height);
    // The offset table must fit before the loop reads it: height 44 needs 8 + 88 = 96 bytes. A
    // height of 0 passes with no rows and gives a picture that is not empty.
    if (start > length) return picture;
    uint32_t words = (length - start) / 2;
    for (int32_t y = 0; y < height; ++y)
        if (!RowFits(entry + start, words, ReadLE16(entry + kHeaderBytes + 2 * y), width))
            return picture;
    // Taken only after every row has passed, because a set entry_ is what makes the picture count
    // as present.
    picture.TakeEntry(entry, length);
    picture.width_ = width;
    picture.height_ = height;
    return picture;
}

ArtPicture ArtPicture::FromLandEntry(const uint8_t* entry, uint32_t length) {
    ArtPicture picture;
    if (!entry || length < kLandArtPixels * sizeof(uint16_t)) return picture;
    picture.TakeEntry(entry, length);
    picture.width_ = picture.height_ = kLandArtSize;
    picture.land_ = true;
    return picture;
}

void ArtPicture::TakeEntry(const uint8_t* entry, uint32_t length) {
    // An aligned entry is borrowed, not copied, so its memory must outlive the picture and every
    // copy of it.
    if (reinterpret_cast<uintptr_t>(entry) % alignof(uint16_t) == 0) {
        entry_ = entry;
        return;
    }
    // Rounded up to whole words, so 2025 bytes take 1013. Copies of the picture share this buffer,
    // which keeps their entry_ valid.
    std::shared_ptr<uint16_t[]> copy(new uint16_t[(size_t{length} + 1) / 2]);
    std::memcpy(copy.get(), entry, length);
    copy_ = copy;
    entry_ = reinterpret_cast<const uint8_t*>(copy_.get());
}

const uint16_t* ArtPicture::Row(int32_t y) const {
    const uint16_t* words = Words();
    // For height 10 the run data starts at byte 28, word 14; the row's offset, read from word 4 +
    // y, is added to that.
    return words + RunDataStart(height_) / 2 + words[kHeaderBytes / 2 + y];
}

ArtPicture GetArt(uint32_t artId) {
    if (!g_DataFiles.Exists()) return {};
    uint32_t length = 0, extra = 0;
    const uint8_t* entry = g_DataFiles->GetEntry(kArtIndexFile, kArtDataFile, artId, length, extra);
    return artId < kFirstStaticArt ? ArtPicture::FromLandEntry(entry, length)
                                   : ArtPicture::FromStaticEntry(entry, length);
}

uint16_t GetArtPixel(const ArtPicture& picture, int32_t x, int32_t y) {
    if (!picture || picture.IsLand() || x < 0 || y < 0 || x >= picture.Width() ||
        y >= picture.Height())
        return 0;
    const uint16_t* run = picture.Row(y);
    // For a first run {2, 3}, x = 1 falls in the gap and gives 0, while x = 4 reads run[4], the
    // third pixel.
    for (int32_t column = 0; run[1] != 0; run += 2 + run[1]) {
        column += run[0];
        if (x < column) return 0;
        if (x < column + run[1]) return run[2 + x - column];
        column += run[1];
    }
    return 0;
}

void UpdateArt(const uint8_t* data, uint32_t length, uint32_t artId, int32_t presence,
               uint32_t extra) {
    // The id is unsigned, so a negative one arrives as a huge value and is caught here too.
    if (artId > 0xFFFF) {
        ErrorBox("Tried to update art less than 0 or greater then 65535.", "damn art bug", 0);
        return;
    }
    const uint8_t* bytes = nullptr;
    uint64_t size = 0;
    if (presence != -1) {
        size = kLandUpdateBytes;
        if (artId >= kFirstStaticArt) {
            if (!data || length < kHeaderBytes) return;
            // The entry's first u32 counts the bytes of run data: height 10 and 100 bytes make 28
            // + 100 = 128. The 64-bit sum cannot wrap and slip past the length test.
            size = RunDataStart(ReadLE16(data + 6)) + uint64_t{ReadLE32(data)};
        }
        if (!data || size > length || size > std::numeric_limits<int32_t>::max()) return;
        bytes = data;
    }
    // Written before the refresh, so that art fetched again is the new entry. A removal passes
    // null and size 0.
    if (g_DataFiles.Exists())
        g_DataFiles->WriteEntry(kArtIndexFile, kArtDataFile, artId, extra, bytes,
                                static_cast<int32_t>(size));
    if (artId < kFirstStaticArt)
        InvalidateLandArt(artId);
    else
        ReinsertStaticsWithArt(artId - kFirstStaticArt);
}
