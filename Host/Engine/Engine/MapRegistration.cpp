/*
 * Keeps a list of the living registrations, which constructors and destructors maintain and Find
 * searches from the newest back.
 */
#include "Engine/MapRegistration.h"

#include "Misc/Log.h"

static std::vector<const FMapRegistration*>& Maps()
{
	// Built on first use, so a registration made during static initialisation finds it ready
	// whatever the order of the source files.
	static std::vector<const FMapRegistration*> Registered;
	return Registered;
}

FMapRegistration::FMapRegistration(FString InName, std::function<void(UWorld&)> InFill)
	: Name(std::move(InName)), Fill(std::move(InFill))
{
	Maps().push_back(this);
}

FMapRegistration::~FMapRegistration()
{
	std::erase(Maps(), this);
}

const FMapRegistration* FMapRegistration::Find(const FString& MapName)
{
	const auto Found = std::ranges::find(Maps().rbegin(), Maps().rend(), MapName, &FMapRegistration::Name);
	return Found != Maps().rend() ? *Found : nullptr;
}

std::string FMapRegistration::ListNames()
{
	return Join(Maps(), &FMapRegistration::Name);
}
