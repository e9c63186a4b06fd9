#pragma once
// The check that ends every fixed-length builder. The connection sends a fixed-length message
// up to the shared write position, so a builder that wrote more or less than its table row
// would put a short message on the wire, or part of the next one.
#include <cstdint>

// Compares the write position with the table's length of the message's id.
void CheckFixedMsgLength(const uint8_t* msg);

// Called on a mismatch. The default stops a debug build (assert); tests plug in their own so
// that the check also runs in their optimised builds.
using BuildCheckFailure = void (*)(uint8_t id, uint16_t written, uint16_t expected);
extern BuildCheckFailure g_BuildCheckFailure;
void ResetBuildCheckFailure();
