/*
 * Paints the course in world units through a child geometry fitted to its size, so nothing here is
 * scaled by hand. The ground is fetched once at construction, the runner anew at each paint.
 */
#include "SJumpCourseView.h"

namespace
{
using EType = FSlateDrawElement::EType;

constexpr FColor GapColor{6, 8, 14};
constexpr FColor ShadowColor{0, 0, 0, 150};
constexpr FColor WalkingColor{240, 236, 226};
constexpr FColor FlyingColor{255, 204, 90};
constexpr float RunnerRadius = 30.f;

FVector2D FromAbove(const FVector& Location)
{
	return {Location.X, Location.Y};
}

FGeometry Disc(const FGeometry& Map, FVector2D Center, float Radius)
{
	// A child is placed by its top left corner, hence the step back from the centre.
	return Map.MakeChild(Center - FVector2D(Radius, Radius), FVector2D(Radius, Radius) * 2.f);
}
}

void SJumpCourseView::Construct(const FArguments& InArgs)
{
	Course = InArgs._Course;
	Ground = AJumpCourse::GetGround();
}

void SJumpCourseView::OnPaint(const FGeometry& Geometry, FPaintContext& Context) const
{
	const AJumpCourse* Shown = Course.Get();
	// The course is held weakly, so the view may outlive it.
	if (!Shown)
	{
		return;
	}

	// A geometry whose units are the world's.
	const FGeometry Map = Geometry.MakeFittedChild(AJumpCourse::Size);

	Context.Draw(EType::Box, Map, GapColor);
	for (const FNavPolygon& Strip : Ground)
	{
		// Only a ledge is solid; of any other area there is just a tint over the depths.
		FColor Color = Cast<UNavArea>(Strip.AreaClass->GetDefaultObject())->DrawColor;
		Color.A = Strip.AreaClass == UNavArea_Default::StaticClass() ? 255 : 60;
		// Relies on the corner order of GetGround: for the gap, (600, 0) and (1000, 500) give a
		// size of 400 by 500.
		Context.Draw(EType::Box,
			Map.MakeChild(FromAbove(Strip.Vertices[0]), FromAbove(Strip.Vertices[2] - Strip.Vertices[0])), Color);
	}

	const FVector Location = Shown->GetShownLocation();
	const bool bIsFlying = Shown->GetRunner()->GetCharacterMovement()->MovementMode == MOVE_Flying;
	Context.Draw(EType::Ellipse, Disc(Map, FromAbove(Location) + FVector2D(4.f, 6.f), RunnerRadius), ShadowColor);
	// Height shows as a shift up the screen and a larger disc: at Z = 130 the radius is 30 + 16.25
	// = 46.25. The shadow ignores Z and so marks the spot on the ground.
	Context.Draw(EType::Ellipse,
		Disc(Map, FromAbove(Location) - FVector2D(0.f, Location.Z), RunnerRadius + Location.Z / 8.f),
		bIsFlying ? FlyingColor : WalkingColor);
}
