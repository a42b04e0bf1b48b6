#pragma once

/** The object that stands for a loaded module. */
class IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	virtual void StartupModule() {}
	virtual void ShutdownModule() {}

	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

/** For a game module that needs nothing done when it is loaded. */
class FDefaultGameModuleImpl : public IModuleInterface
{
public:
	bool IsGameModule() const override { return true; }
};
