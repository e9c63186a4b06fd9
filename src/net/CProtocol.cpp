/*
 * Defines the global protocol object and its virtual destructor.
 */
#include "net/CProtocol.h"

Global<CProtocol> g_Protocol;

CProtocol::~CProtocol() = default;
