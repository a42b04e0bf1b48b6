/*
 * Registers the module with the engine's stock implementation, which adds no start-up work.
 */
#include "Modules/ModuleManager.h"

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, GamepadCursorPlugin);
