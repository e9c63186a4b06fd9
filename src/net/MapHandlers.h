#pragma once
// The server's course maps: opening a map item's window and the changes to its pins and edit
// mode.
#include "net/MsgReader.h"

void OnMsgOpenCourseMap(MsgReader& msg);
void OnMsgMapPlot(MsgReader& msg);
