#pragma once
// A test with a log of its calls and a program folder of its own, named by the settings store.
#include <gtest/gtest.h>

#include "CallLog.h"
#include "platform/headless/Headless.h"
#include "shell/CApp.h"
#include "support/TempFolder.h"

class ShellTest : public ::testing::Test {
protected:
    ShellTest() { headless::SettingsStore()["ExePath"] = folder.Path() + "/veldrun"; }
    // The application object, reading what the folder holds now.
    CApp& ConstructApp() { return g_App.Construct(); }

    CallLog callLog;
    TempFolder folder;
};
