#pragma once
// Starting other programs: the web browser on a page, a program by its argument list, and the
// CD-ROM install folder where the setup program lives.
#include <cstddef>
#include <string>
#include <vector>

// Set by the last failed start: the folder to start in does not exist; the program does not.
extern bool g_StartBadFolder;
extern bool g_StartNotFound;

// Opens url in the desktop's browser. The started process's id; 0 when there is no browser to
// start; -1 when the start failed.
int OpenUrlInBrowser(const char* url);

// Starts args[0] with args (no shell between), in folder when it is not empty. The process's
// id, or -1 with the two flags telling why not.
int RunCommandLine(const std::vector<std::string>& args, const char* folder);

// The "InstCDPath" setting copied into buffer; null (buffer empty) when it is missing or does
// not fit with its zero.
char* GetInstCDPath(char* buffer, size_t size);
