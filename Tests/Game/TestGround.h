#pragma once

#include "Navigation/NavigationMesh.h"

/** A level rectangle of a navigation mesh. */
inline FNavPolygon MakeGround(FVector2D Min, FVector2D Max, UClass* AreaClass = UNavArea_Default::StaticClass())
{
	return {{{Min.X, Min.Y, 0.f}, {Max.X, Min.Y, 0.f}, {Max.X, Max.Y, 0.f}, {Min.X, Max.Y, 0.f}}, AreaClass};
}

/** Ground from x = 0 to 1000, and from y = 0 to 200, with the given area between x = 400 and 600. */
inline TArray<FNavPolygon> MakeGroundWithGap(UClass* GapClass)
{
	return {MakeGround({0.f, 0.f}, {400.f, 200.f}), MakeGround({400.f, 0.f}, {600.f, 200.f}, GapClass),
		MakeGround({600.f, 0.f}, {1000.f, 200.f})};
}
