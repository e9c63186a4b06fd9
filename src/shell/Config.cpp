#include "shell/Config.h"

ConfigSettings g_Config;
