/*
 * Tests path following that switches a character to flying over ground marked as a jump area and
 * back to walking behind it. Start builds the mesh, spawns the character and has the controller
 * possess it; a move then runs frame by frame, and each change of movement mode is written to a
 * string with the position. Some tests go through the path finder, while others hand the follower
 * paths with flags of their own, and replace the character by a pawn whose movement component
 * notes the requested modes. Content's interference is imitated by a callback that fires at a mode
 * change.
 */
#include "GameFixture.h"
#include "Navigation/JumpPathComponent.h"
#include "NavigationContent.h"
#include "Script/ScriptProperty.h"
#include "TestGround.h"
#include "UObject/WeakObjectPtr.h"

/** A character at x = 100 on ground with a gap from 400 to 600. It covers 10 units in a frame. */
class JumpTest : public FGameFixture
{
protected:
	static constexpr FVector Goal{900.f, 100.f, 0.f};
	// Bit 17 of a point's flags is bit 1 of the area's flags, which fill the upper 16 bits.
	static constexpr uint32 JumpBit = 1 << 17;

	void Start(const FString& CharacterClass = u"RediduvProxy", const FString& ControllerClass = u"JumpAIController",
		const FString& GapClass = u"UNavArea_Jump")
	{
		Boot();
		World().SpawnActor<ANavigationMesh>()->Build(MakeGroundWithGap(UClass::Find(GapClass)));
		Character = World().SpawnActor<ACharacter>(UClass::Find(CharacterClass), {100.f, 100.f, 0.f});
		Character->GetCharacterMovement()->MovementModeChanged.AddRaw(this, &JumpTest::NoteChange);
		Controller = World().SpawnActor<AAIController>(UClass::Find(ControllerClass));
		Controller->Possess(*Character);
		Follower = Controller->GetPathFollowingComponent();
		// Discards what the setup itself or an earlier start has noted, so the string covers the
		// move alone.
		Changes.clear();
	}

	/** Has the controller take a plain pawn whose movement component is of the given class. */
	template <typename TMovement>
	TMovement* PossessPawnWith()
	{
		APawn* Pawn = World().SpawnActor<APawn>(APawn::StaticClass(), {100.f, 100.f, 0.f});
		Controller->Possess(*Pawn);

		// Added after the possession, so that the move request has to look it up.
		return NewObject<TMovement>(Pawn);
	}

	/** Points 100 apart from the character's start, with the given flags words. */
	static FNavPathSharedPtr MakePath(const std::vector<uint32>& Flags)
	{
		TArray<FNavPathPoint> Points;
		for (const uint32 Word : Flags)
		{
			// The x coordinate follows from the number of points so far: the first lies at 100,
			// the second at 200.
			Points.Add({{100.f * static_cast<float>(Points.Num() + 1), 100.f, 0.f}, Word});
		}
		return MakeShareable(new FNavigationPath(Points));
	}

	UObject* GetJumpComp() const
	{
		// A plain character has no such property, so the type is checked before the lookup by
		// name.
		return Character->IsA(ARediduvProxy::StaticClass())
			? std::get<UObject*>(ReadScriptProperty(Character, "JumpComp"))
			: nullptr;
	}

	void NoteChange()
	{
		const bool bIsFlying = Character->GetCharacterMovement()->MovementMode == MOVE_Flying;
		Changes += Concat(bIsFlying ? "flying at " : "walking at ", Character->GetActorLocation().X,
			GetJumpComp() ? " with JumpComp; " : "; ");
		if (OnChange)
		{
			// The callback is taken out before it runs, so it fires once, even if it causes
			// another change and leads back here. It comes last because it may destroy the
			// character.
			std::exchange(OnChange, nullptr)();
		}
	}

	ACharacter* Character = nullptr;
	AAIController* Controller = nullptr;
	UPathFollowingComponent* Follower = nullptr;
	std::string Changes;
	std::function<void()> OnChange;
};

TEST_F(JumpTest, ACharacterFliesOverTheGapAndAProxyThenKnowsItsFollower)
{
	const char* const ProxyJump = "flying at 400; walking at 600 with JumpComp; ";
	// The derived classes must behave like their bases. A plain controller, or an area without the
	// jump flag, lets the character walk straight across.
	const struct
	{
		const TCHAR *Character, *Controller, *Gap;
		const char* Changes;
	} Cases[] = {
		{u"RediduvProxy", u"JumpAIController", u"UNavArea_Jump", ProxyJump},
		{u"DerivedProxy", u"DerivedJumpController", u"DerivedJumpArea", ProxyJump},
		{u"Character", u"JumpAIController", u"UNavArea_Jump", "flying at 400; walking at 600; "},
		{u"RediduvProxy", u"AIController", u"UNavArea_Jump", ""},
		{u"RediduvProxy", u"JumpAIController", u"SwampArea", ""},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(&Case - Cases);
		Start(Case.Character, Case.Controller, Case.Gap);
		ASSERT_TRUE(Controller->MoveToLocation(Goal));
		// 40 frames of 10 units lead from 100 to 500, the middle of the gap. The way to 900 takes
		// 80, and one more lets the move finish.
		RunFrames(40);
		EXPECT_NEAR(Character->GetActorLocation().X, 500.f, 0.01f);
		RunFrames(41);
		EXPECT_EQ(Changes, Case.Changes);
		// Compares addresses, which works because the proxy cases hold the very pointer ProxyJump.
		EXPECT_EQ(GetJumpComp(), Case.Changes == ProxyJump ? Follower : nullptr);
		EXPECT_EQ(Character->GetActorLocation(), Goal);
		EXPECT_EQ(Follower->GetStatus(), EPathFollowingStatus::Idle);
	}
}

TEST_F(JumpTest, PathPointsCarryTheFlagsOfTheAreaThatTheyEnter)
{
	// From the low byte up: the path finder's start (1) or end (2), the area's id, and the area's flags.
	const struct
	{
		// In 0x0003'0200 the area's flags are 3, which include bit 1, so the jump bit is set. The
		// swamp's FFFD has every flag but that one.
		const TCHAR* Gap;
		uint32 Word;
	} Cases[] = {{u"UNavArea_Jump", 0x0003'0200}, {u"SwampArea", 0xFFFD'0200}, {u"", 0}};
	for (const auto& Case : Cases)
	{
		Start(u"RediduvProxy", u"JumpAIController", Case.Gap);
		std::vector<uint32> Words;
		// Runs backwards from 900 into the gap, so the middle point is the far edge at 600, and it
		// already carries the gap's word.
		const FNavPathSharedPtr Path = World().FindActor<ANavigationMesh>()->FindPath(Goal, {500.f, 100.f, 0.f});
		std::ranges::transform(Path->GetPathPoints(), std::back_inserter(Words), &FNavPathPoint::Flags);
		EXPECT_THAT(Words, ElementsAre(0x0001'0101U, Case.Word, Case.Word | 2));
	}
}

TEST_F(JumpTest, OnlyBit17OfASegmentsStartDecidesAndTheModeIsSetAtEverySegment)
{
	Start();
	UNotingMovement* Movement = PossessPawnWith<UNotingMovement>();
	Movement->CustomMovementMode = 9;

	// The straight first segment runs through the mesh's jump area, but does not start on it.
	ASSERT_TRUE(Follower->RequestMove(MakeShareable(new FNavigationPath({{{100, 100, 0}, 1 << 16}, {Goal, JumpBit}}))));
	RunFrames(90);
	EXPECT_EQ(std::exchange(Movement->Requests, ""), "W");
	// Setting the mode also clears the custom mode given above.
	EXPECT_EQ(Movement->CustomMovementMode, 0);

	// Six points make five segments. Their starts give W for 0 and for all bits except 17, F
	// twice, and W for 2; the last point starts no segment, so its jump bit has no effect.
	ASSERT_TRUE(Follower->RequestMove(MakePath({0, ~JumpBit, JumpBit, JumpBit, 2, JumpBit})));
	RunFrames(200);
	EXPECT_EQ(Movement->Requests, "WWFFW");
}

TEST_F(JumpTest, ResumingAndUpdatingAMoveStartTheSegmentAgain)
{
	Start();
	UNotingMovement* Movement = PossessPawnWith<UNotingMovement>();
	// There is no path yet, so this must request nothing.
	Follower->SetMoveSegment(0);
	Follower->RequestMove(MakePath({0, JumpBit, 0, 0}));
	// Ten frames lead to the point at 200, and five more to 250 on the flying segment, where the
	// pause holds the pawn.
	RunFrames(15);
	Follower->PauseMove();
	RunFrames(50);
	EXPECT_NEAR(Movement->GetOwner()->GetActorLocation().X, 250.f, 0.01f);
	EXPECT_EQ(std::exchange(Movement->Requests, ""), "WF");

	Follower->ResumeMove();
	Follower->SetMoveSegment(3); // Starts no segment, so the current one counts.
	Follower->UpdateMove(MakePath({0, 0}));
	// One letter for each call: resuming repeats the flying segment, the index 3 falls back to it,
	// and the new path starts with a walked one.
	EXPECT_EQ(Movement->Requests, "FFW");

	// Once the move has stopped, choosing a segment must not request a mode.
	Follower->StopMove();
	Follower->SetMoveSegment(0);
	EXPECT_EQ(Movement->Requests, "FFW");
}

TEST_F(JumpTest, AMoveThatEndsInTheGapLeavesTheCharacterFlyingAndAFailedRequestChangesNothing)
{
	Start();
	ASSERT_TRUE(Controller->MoveToLocation({550.f, 100.f, 0.f}));
	// After 35 frames the character is at 450, in mid-flight. The refused request must leave the
	// first move running, which still arrives at 550.
	RunFrames(35);
	EXPECT_FALSE(Controller->MoveToLocation({1100.f, 100.f, 0.f}));
	RunFrames(60);
	EXPECT_EQ(Changes, "flying at 400; ");
	EXPECT_EQ(Character->GetActorLocation(), FVector(550.f, 100.f, 0.f));
}

TEST_F(JumpTest, AMoveThatOnlyTouchesTheGapIsWalked)
{
	// The edge falls between two steps of the mesh's grid, and is rounded down.
	constexpr float Edge = 400.15f;
	Start();
	World().FindActor<ANavigationMesh>()->Build({MakeGround({0.f, 0.f}, {Edge, 200.f}),
		MakeGround({Edge, 0.f}, {600.f, 200.f}, UUNavArea_Jump::StaticClass())});
	// The first move ends exactly on the shared edge and the second starts from it. Neither may
	// count as entering the jump area.
	for (const float X : {Edge, 100.f})
	{
		ASSERT_TRUE(Controller->MoveToLocation({X, 100.f, 0.f}));
		RunFrames(40);
		EXPECT_EQ(Character->GetActorLocation().X, X);
	}
	EXPECT_EQ(Changes, "");
}

TEST_F(JumpTest, AMoveRequestedFromTheModeChangeWaitsForTheNextTick)
{
	// Otherwise content that restarts the path at each take-off would never let the tick end.
	Start();
	const FNavPathSharedPtr Path = MakePath({0, JumpBit, 0});
	// The restarted path begins with a walked segment, hence the second change at the same place.
	OnChange = [&] { Follower->RequestMove(Path); };
	Follower->RequestMove(Path);
	RunFrames(1, 0.25);
	// The long tick ends at the take-off point, since what is left of it is not spent on the new
	// path.
	EXPECT_EQ(Character->GetActorLocation().X, 200.f);
	EXPECT_EQ(Changes, "flying at 200; walking at 200; ");
}

TEST_F(JumpTest, AnotherKindOfMovementComponentIsMovedAndTheFormerCharacterLeftAlone)
{
	Start();
	const UNavMovementComponent* Movement = PossessPawnWith<UNavMovementComponent>();
	// This component has no modes to switch, so the move has to succeed without them, and the
	// character that was possessed before must not be touched.
	ASSERT_TRUE(Controller->MoveToLocation(Goal));
	RunFrames(81);
	EXPECT_EQ(Movement->GetOwner()->GetActorLocation(), Goal);
	EXPECT_EQ(Changes, "");
}

TEST_F(JumpTest, ContentMayTakeThePawnAwayInMidMoveOrFromTheModeChange)
{
	ARediduvProxy* Other = nullptr;
	// Other is captured by reference, because it is spawned only after each start.
	const std::function<void()> Cases[] = {[&] { Controller->UnPossess(); }, [&] { Controller->Possess(*Other); },
		[&] { Controller->Destroy(); }, [&] { Character->Destroy(); }};
	for (const auto& Interfere : Cases)
	{
		for (const bool bFromModeChange : {true, false})
		{
			SCOPED_TRACE(Concat("case ", &Interfere - Cases, ", from the mode change: ", bFromModeChange));
			Start();
			Other = World().SpawnActor<ARediduvProxy>();
			OnChange = bFromModeChange ? Interfere : nullptr;
			// Weak pointers tell afterwards which of the two were destroyed along with their
			// owner.
			const TWeakObjectPtr<ACharacter> Survivor = Character;
			const TWeakObjectPtr<UPathFollowingComponent> LivingFollower = Follower;
			Controller->MoveToLocation(Goal);
			RunFrames(40);
			if (!bFromModeChange)
			{
				Interfere();
			}
			RunFrames(50);

			// Whoever loses the pawn in mid-flight must not land it, so no walking entry follows.
			EXPECT_EQ(Changes, "flying at 400; ");
			EXPECT_EQ(Other->JumpComp, nullptr);
			// The follower is handed over only after the change to flying has been announced.
			// Interference from within that announcement therefore leaves JumpComp empty, while in
			// mid-move it is already set. A destroyed character is not read at all.
			EXPECT_TRUE(!Survivor.IsValid() || GetJumpComp() == (bFromModeChange ? nullptr : LivingFollower.Get()));
		}
	}
}

TEST_F(JumpTest, FollowersComeWithASplineAndProxiesPassOnTheContentEvents)
{
	Start(u"DerivedProxy");
	// The class default object is checked as well as the live controller, as it must carry the
	// same subobjects.
	for (const AAIController* Owner : {static_cast<const AAIController*>(Controller),
			 static_cast<const AAIController*>(GetDefault<AJumpAIController>())})
	{
		UJumpPathComponent* Component = FindObject<UJumpPathComponent>(Owner, "PathFollowingComponent");
		ASSERT_EQ(Component, Owner->GetPathFollowingComponent());
		UObject* Spline = FindObject<USplineComponent>(Component, "JumpSplineComp");
		EXPECT_TRUE(Spline && ReadScriptProperty(Component, "SplineComp") == FScriptValue(Spline));
	}
	RunFrames(2);
	// One begin and a tick for each of the two frames, so a derived class gets its events once
	// each.
	EXPECT_EQ(Cast<ADerivedProxy>(Character)->Events, "begin tick tick ");
}
