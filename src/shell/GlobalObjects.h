#pragma once
// The program's global objects come to life in one fixed order, so that CApp has read the
// configuration and found the program folder before anything that reads a setting or a file.

// Constructs every global object in order, stopping after the application object when it found
// no program folder; DestroyGlobalObjects takes them down in reverse (objects not constructed
// are skipped).
void ConstructGlobalObjects();
void DestroyGlobalObjects();
