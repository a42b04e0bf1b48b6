#include "Modules/ModuleManager.h"

#include <algorithm>

FModuleManager& FModuleManager::Get()
{
	static FModuleManager Manager;
	return Manager;
}

void FModuleManager::RegisterStaticallyLinkedModule(FName Name, FInitializer Initializer)
{
	Entries.push_back({Name, Initializer, nullptr});
}

void FModuleManager::LoadModules()
{
	for (FEntry& Entry : Entries)
	{
		Entry.Module.reset(Entry.Initializer());
		Entry.Module->StartupModule();
	}
}

void FModuleManager::UnloadModulesAtShutdown()
{
	for (auto Entry = Entries.rbegin(); Entry != Entries.rend(); ++Entry)
	{
		if (Entry->Module && Entry->Module->SupportsAutomaticShutdown())
		{
			Entry->Module->ShutdownModule();
		}
		Entry->Module.reset();
	}
}

IModuleInterface* FModuleManager::GetModule(FName Name) const
{
	const auto Found = std::ranges::find(Entries, Name, &FEntry::Name);
	return Found != Entries.end() ? Found->Module.get() : nullptr;
}
