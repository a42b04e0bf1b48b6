#pragma once

enum ELevelTick
{
	LEVELTICK_All
};

struct FTickFunction
{
	/** Read once, when the actor begins play or the component is registered. */
	bool bCanEverTick = false;
};

struct FActorTickFunction : FTickFunction
{
};

struct FActorComponentTickFunction : FTickFunction
{
};
