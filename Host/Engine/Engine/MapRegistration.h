#pragma once

#include "Core.h"

#include <functional>

class UWorld;

/** Makes a map known for as long as it lives. A map is a name, with a function that fills a new world. */
class FMapRegistration
{
public:
	FMapRegistration(FString InName, std::function<void(UWorld&)> InFill);
	FMapRegistration(const FMapRegistration&) = delete;
	FMapRegistration& operator=(const FMapRegistration&) = delete;
	~FMapRegistration();

	/** Ignores case; of two maps of one name, the newer prevails. Null when there is none. */
	static const FMapRegistration* Find(const FString& MapName);

	/** For messages. */
	static std::string ListNames();

	const FString Name;
	const std::function<void(UWorld&)> Fill;
};
