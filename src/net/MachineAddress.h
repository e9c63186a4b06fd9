#pragma once
// The machine's own IPv4 address, from one place: the seed of a run's first connection and the
// relay's same-machine test read it.
#include <cstdint>

// Host order: the address set with SetMachineAddress, else the first address that the host
// name resolves to (0 when the lookup fails).
uint32_t MachineAddress();
// 0 goes back to the host name's address.
void SetMachineAddress(uint32_t address);
