#pragma once

#include "Misc/App.h"
#include "Modules/ModuleInterface.h"
#include "Text/Name.h"

#include <memory>
#include <vector>

/** The registry of the modules linked into the executable. */
class FModuleManager
{
public:
	using FInitializer = IModuleInterface* (*)();

	static FModuleManager& Get();

	void RegisterStaticallyLinkedModule(FName Name, FInitializer Initializer);

	/** Creates and starts every registered module. */
	void LoadModules();

	/** Shuts the modules down, last loaded first. */
	void UnloadModulesAtShutdown();

	/** Null unless the module is loaded. */
	IModuleInterface* GetModule(FName Name) const;

private:
	struct FEntry
	{
		FName Name;
		FInitializer Initializer;
		std::unique_ptr<IModuleInterface> Module;
	};

	std::vector<FEntry> Entries;
};

/** Registers a module at static initialisation. */
template <typename TModule>
struct FStaticallyLinkedModuleRegistrant
{
	explicit FStaticallyLinkedModuleRegistrant(const ANSICHAR* Name)
	{
		FModuleManager::Get().RegisterStaticallyLinkedModule(Name, []() -> IModuleInterface* { return new TModule; });
	}
};

#define IMPLEMENT_GAME_MODULE(ModuleClass, ModuleName) \
	static const FStaticallyLinkedModuleRegistrant<ModuleClass> ModuleRegistrant##ModuleName(#ModuleName)

/** For the one module of an executable that gives the game its name. */
#define IMPLEMENT_PRIMARY_GAME_MODULE(ModuleClass, ModuleName, GameName) \
	TCHAR GInternalGameName[64] = TEXT(GameName); \
	IMPLEMENT_GAME_MODULE(ModuleClass, ModuleName)
