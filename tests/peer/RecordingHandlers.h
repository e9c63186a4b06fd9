#pragma once
// Handlers for every handled id that record what the dispatcher gave them, read through the
// bounded reader, so that tests and the fuzz target can compare dispatch lists.
#include <cstdint>
#include <vector>

struct DispatchRecord {
    std::vector<uint8_t> bytes;  // the whole message as its handler saw it
    bool operator==(const DispatchRecord&) const = default;
};

// Plugs the recording handler in for every id from 0x11 to 0xA3 (0x33 excepted) and empties
// the record.
void RecordAllHandlers();
std::vector<DispatchRecord>& RecordedDispatches();
