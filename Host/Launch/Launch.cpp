/*
 * Turns the command line into options, picks a desktop or headless platform, and runs the engine
 * loop on it.
 */
#include "Launch.h"

#include "DesktopApplication.h"
#include "EngineLoop.h"
#include "HeadlessApplication.h"
#include "Misc/App.h"
#include "Misc/Log.h"
#include "Text/StringConv.h"

#include <iostream>
#include <span>

namespace
{
struct FOptions
{
	FString GameDir;
	FString Map{};
	bool bHeadless = false;
	bool bHelp = false;
};

void PrintUsage(std::ostream& Stream)
{
	Stream << "Usage: " << FString(GInternalGameName) << " [Map] [-headless] [-gamedir=<folder>] [-help]\n"
		   << "  Map                the first map, in place of the configured GameDefaultMap\n"
		   << "  -headless          run without a window\n"
		   << "  -gamedir=<folder>  the folder with Config/ and Content/\n"
		   << "  -help              print this text\n";
}

/** Returns false when the argument is not understood. */
bool ReadArgument(const FString& Argument, FOptions& Options)
{
	// RemoveFromStart both tests for the prefix and strips it, so "-gamedir=Demo" leaves "Demo" in
	// Folder.
	if (FString Folder = Argument; Folder.RemoveFromStart(TEXT("-gamedir=")))
	{
		Options.GameDir = Folder;
	}
	else if (Argument == TEXT("-headless"))
	{
		Options.bHeadless = true;
	}
	else if (Argument == TEXT("-help"))
	{
		Options.bHelp = true;
	}
	else if (!Argument.StartsWith(TEXT("-")) && Options.Map.IsEmpty())
	{
		// Only the first bare argument becomes the map; a second one finds Map filled and is
		// refused.
		Options.Map = Argument;
	}
	else
	{
		return false;
	}
	return true;
}

TSharedRef<GenericApplication> CreatePlatform(bool bHeadless)
{
	if (!bHeadless)
	{
		std::string Reason;
		if (std::unique_ptr<GenericApplication> Desktop = CreateDesktopApplication(GInternalGameName, Reason))
		{
			// The shared reference takes over ownership that the unique pointer releases.
			return MakeShareable(Desktop.release());
		}
		std::cout << "No display to open a window on (" << Reason << "); running headless.\n";
	}
	return MakeShareable(new FHeadlessApplication);
}
}

int GuardedMain(int ArgumentCount, const char* const* Arguments, const char* DefaultGameDir)
{
	FOptions Options{FromUtf8(DefaultGameDir)};
	// The first argument is the program's name and is skipped, so ArgumentCount must be at least
	// 1.
	for (const char* Argument : std::span(Arguments, ArgumentCount).subspan(1))
	{
		if (!ReadArgument(FromUtf8(Argument), Options))
		{
			FLog::Error("unknown argument \"", Argument, "\"");
			PrintUsage(std::cerr);
			return 2;
		}
	}
	// Checked after the whole command line is read, so an unknown argument wins over -help and
	// gives exit code 2.
	if (Options.bHelp)
	{
		PrintUsage(std::cout);
		return 0;
	}

	FEngineLoop Loop;
	// A failed start gives 1; otherwise the exit code comes from Run.
	return Loop.Init(CreatePlatform(Options.bHeadless), Options.GameDir, Options.Map) ? Loop.Run() : 1;
}
