#pragma once
// The protocol object: the builders of outgoing messages and some of the handlers are its
// operations; it holds no data.
#include "shell/Global.h"

class CProtocol {
public:
    virtual ~CProtocol();
};

extern Global<CProtocol> g_Protocol;
