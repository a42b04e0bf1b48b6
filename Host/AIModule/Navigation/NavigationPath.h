#pragma once

#include "Core.h"

struct FNavPathPoint
{
	FVector Location;

	/** See FNavMeshNodeFlags. */
	uint32 Flags = 0;
};

/** The three parts of a path point's flags word. */
struct FNavMeshNodeFlags
{
	/** Bits 0 to 7: the path finder's own. */
	uint8 PathFlags = 0;

	/** Bits 8 to 15: the id of the area that the point lies in. */
	uint8 Area = 0;

	/** Bits 16 to 31: the flags of that area's class, or 0 when it has none. */
	uint16 AreaFlags = 0;

	FNavMeshNodeFlags() = default;

	explicit FNavMeshNodeFlags(uint32 Flags)
		: PathFlags(static_cast<uint8>(Flags)), Area(static_cast<uint8>(Flags >> 8)),
		  AreaFlags(static_cast<uint16>(Flags >> 16))
	{
	}

	uint32 Pack() const { return uint32{AreaFlags} << 16 | uint32{Area} << 8 | PathFlags; }
};

/** Points joined by straight segments. */
class FNavigationPath
{
public:
	explicit FNavigationPath(TArray<FNavPathPoint> InPoints) : Points(std::move(InPoints)) {}

	/** Whether there is a segment to follow. */
	bool IsValid() const { return Points.Num() >= 2; }
	const TArray<FNavPathPoint>& GetPathPoints() const { return Points; }

private:
	TArray<FNavPathPoint> Points;
};

using FNavPathSharedPtr = TSharedPtr<FNavigationPath>;
