#pragma once
// The rewriting of kept files lives in the files seam; this name stays for the hue table's writer
// until it calls the seam itself.
#include "platform/Files.h"

using platform::ReplaceFileContents;
