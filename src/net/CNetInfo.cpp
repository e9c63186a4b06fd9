/*
 * Defines an empty constructor and destructor; neither does any work.
 */
#include "net/CNetInfo.h"

CNetInfo::CNetInfo() = default;

CNetInfo::~CNetInfo() = default;
