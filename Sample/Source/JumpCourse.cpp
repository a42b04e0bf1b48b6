/*
 * Sends a character back and forth through AI path following, over a navigation mesh of three
 * strips: ledge, jump area, ledge. The tick starts the next crossing when the path following goes
 * idle, and shapes the spline that GetShownLocation later reads. The mesh must be built and the
 * runner possessed before the first move is sent.
 */
#include "JumpCourse.h"

#include "ByName.h"
#include "Components/SplineComponent.h"
#include "Engine/World.h"

namespace
{
constexpr float GapStart = 600.f;
constexpr float GapEnd = 1000.f;
constexpr float JumpHeight = 130.f;
constexpr float Lane = 300.f;
constexpr FVector Ends[] = {{200.f, Lane, 0.f}, {1400.f, Lane, 0.f}};

FNavPolygon MakeStrip(float FromX, float ToX, UClass* AreaClass)
{
	const float Depth = AJumpCourse::Size.Y;
	return {{{FromX, 0.f, 0.f}, {ToX, 0.f, 0.f}, {ToX, Depth, 0.f}, {FromX, Depth, 0.f}}, AreaClass};
}
}

void AJumpCourse::ReceiveBeginPlay()
{
	GetWorld()->SpawnActor<ANavigationMesh>()->Build(GetGround());

	Runner = GetWorld()->SpawnActor<ACharacter>(RequireClass(TEXT("RediduvProxy")), Ends[0]);
	Runner->GetCharacterMovement()->MaxWalkSpeed = 350.f;
	Runner->GetCharacterMovement()->MaxFlySpeed = 450.f;
	Controller = GetWorld()->SpawnActor<AAIController>(RequireClass(TEXT("JumpAIController")));
	Controller->Possess(*Runner);
	SendRunner();
}

void AJumpCourse::ReceiveTick(float /*DeltaSeconds*/)
{
	if (Controller->GetPathFollowingComponent()->GetStatus() == EPathFollowingStatus::Idle)
	{
		// Counted before the next move, because SendRunner picks the end by this number.
		++Crossings;
		SendRunner();
	}
	if (USplineComponent* Spline = GetJumpSpline())
	{
		Spline->SetSplineWorldPoints(
			{{GapStart, Lane, 0.f}, {(GapStart + GapEnd) / 2.f, Lane, JumpHeight}, {GapEnd, Lane, 0.f}});
	}
}

TArray<FNavPolygon> AJumpCourse::GetGround()
{
	UClass* Ledge = UNavArea_Default::StaticClass();
	return {MakeStrip(0.f, GapStart, Ledge), MakeStrip(GapStart, GapEnd, RequireClass(TEXT("UNavArea_Jump"))),
		MakeStrip(GapEnd, Size.X, Ledge)};
}

FVector AJumpCourse::GetShownLocation() const
{
	FVector Location = Runner->GetActorLocation();
	if (const USplineComponent* Spline = GetJumpSpline();
		Spline && Runner->GetCharacterMovement()->MovementMode == MOVE_Flying)
	{
		// Time follows from X, so it holds in both directions: at X = 800, (800 - 600) / 400 gives
		// 0.5, halfway along the spline.
		Location.Z = Spline->GetWorldLocationAtTime((Location.X - GapStart) / (GapEnd - GapStart)).Z;
	}
	return Location;
}

void AJumpCourse::SendRunner()
{
	// The runner spawns at Ends[0], so a count of 0 picks Ends[1]; after one crossing, (1 + 1) % 2
	// = 0 sends it back.
	Controller->MoveToLocation(Ends[(Crossings + 1) % 2]);
}

USplineComponent* AJumpCourse::GetJumpSpline() const
{
	return Cast<USplineComponent>(ReadObjectProperty(ReadObjectProperty(Runner, "JumpComp"), "SplineComp"));
}
