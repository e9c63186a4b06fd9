#pragma once
// The description of the user's machine that goes to the server with the character list, and
// its stored copy, by which the client sends it again only when it has changed.
#include <cstdint>

constexpr int kHWProfileTextSize = 32;

// A plain record, copied field by field into the machine-description message.
struct HWProfile {
    uint8_t processorType;    // 1 = 386, 2 = 486, 3 = 586, 4 = any other
    uint16_t processorClock;  // MHz; 0 when unknown or above 750
    uint8_t nProcessors;
    char szVideoCardDescrip1[kHWProfileTextSize];
    char szVideoCardDescrip2[kHWProfileTextSize];
    char szModemManufacturer[kHWProfileTextSize];
    char szModemDescrip[kHWProfileTextSize];
    uint16_t totalRAMInMB;
    uint16_t largestPartitionInMB;
    int32_t timeZoneBias;  // minutes; UTC = local time + bias

    // Fills record afresh from the machine: 1 when every step ran, 0 when one stopped it (the
    // fields not reached stay 0).
    static int Gather(HWProfile& record);
    // Reads the stored copy: 1 when all ten values were read, else 0 with record partly filled.
    static int Load(HWProfile& record);
    // Stores record: 1 when all ten values were written, else 0.
    static int Save(const HWProfile& record);
};
