/*
 * Drives objects as script content does, by the names of classes, functions and properties, and
 * checks what happens on a mistake or after a death. Refusals are read back from the log. The
 * later tests destroy objects and see what becomes of pointers, kept calls and delegates that
 * still refer to them, or follow config values into new instances.
 */
#include "GameFixture.h"
#include "HeapWatch.h"
#include "ObjectContent.h"
#include "Script/ScriptProperty.h"
#include "Templates/MulticastDelegate.h"
#include "UObject/WeakObjectPtr.h"

using ObjectTest = FGameFixture;

TEST_F(ObjectTest, AMistakenCallIsExplainedAndNotMade)
{
	Boot();
	UProbe* Probe = NewObject<UDerivedProbe>(&World());
	const struct
	{
		std::function<FScriptCall()> Prepare;
		const char* Error;
	} Cases[] = {
		{[&] { return FScriptCall(Probe, "Ad"); }, "\"Ad\": DerivedProbe has no such function"},
		{[&] { return FScriptCall(Probe, "Hidden"); }, "not BlueprintCallable"},
		{[&] { return FScriptCall(Probe, "Add").With("Amount", 1).With("Sum", 1); },
			"\"Sum\" among (Amount, Witness, ReturnValue)"},
		{[&] { return FScriptCall(Probe, "Add").With("Amount", 1.f); }, "\"Amount\" expects a value of int32"},
		{[&] { return FScriptCall(Probe, "Add").With("Amount", 1).With("Witness", &World()); },
			"expects a value of UProbe*"},
		{[&] { return FScriptCall(static_cast<UObject*>(nullptr), "Add"); }, "no object"},
		{[&] { return FScriptCall(TEXT("Probe"), "Add"); }, "not static"},
		{[&] { return FScriptCall(TEXT("Prob"), "Add"); }, "no class \"Prob\""},
	};
	for (const auto& Case : Cases)
	{
		// The log must hold exactly one line for each mistake, and Total would not be 0 if Add had
		// run in spite of it.
		EXPECT_FALSE(Case.Prepare().Invoke());
		EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr(Case.Error)));
		EXPECT_EQ(Probe->Total, 0);
	}

	// The correct call shows that the cases above fail by their mistakes alone. It is kept past
	// the death of its object and must then refuse to run.
	FScriptCall Call(Probe, "Add");
	ASSERT_TRUE(Call.With("Amount", 4).Invoke());
	EXPECT_EQ(Call.Get<int32>("ReturnValue"), 4);

	Probe->MarkPendingKill();
	RunFrames();
	EXPECT_FALSE(Call.Invoke());
	EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("destroyed")));
}

TEST_F(ObjectTest, LookingUpAndCallingAllocatesNothing)
{
	Boot();
	UProbe* Probe = NewObject<UProbe>(&World());
	const FName Name("Add");
	// Made beforehand, since only the lookup and the call itself have to do without allocating.
	const std::shared_ptr<void> Parms = Probe->GetClass()->FindFunctionByName(Name)->NewParms();

	EXPECT_EQ(CountAllocations([&] { Probe->GetClass()->FindFunctionByName(Name)->Invoke(Probe, Parms.get()); }), 0);
	EXPECT_GT(CountAllocations([&] { FScriptCall(Probe, Name).Invoke(); }), 0) << "the count is blind";
}

TEST_F(ObjectTest, ContentReachesOnlyWhatPropertiesAllow)
{
	Boot();
	UProbe* Probe = NewObject<UProbe>(&World());
	// The two refused writes and the read of Rate give the three log lines below, in that order. A
	// refused write changes nothing, so Total stays 7 and Friend null.
	EXPECT_TRUE(WriteScriptProperty(Probe, "Total", 7));
	EXPECT_FALSE(WriteScriptProperty(Probe, "Total", true));
	EXPECT_FALSE(WriteScriptProperty(Probe, "Friend", Probe));

	EXPECT_EQ(ReadScriptProperty(Probe, "Total"), FScriptValue(7));
	EXPECT_EQ(ReadScriptProperty(Probe, "Friend"), FScriptValue(static_cast<UObject*>(nullptr)));
	EXPECT_EQ(ReadScriptProperty(Probe, "Rate"), FScriptValue());
	EXPECT_THAT(
		TakeLog(), ElementsAre(HasSubstr("int32"), HasSubstr("read-only"), HasSubstr("no such BlueprintVisible")));
}

TEST_F(ObjectTest, ADestroyedObjectLastsTheFrameAndLeavesNoDanglingPointer)
{
	Boot();
	// Holder belongs to the engine and outlives both the actor and the map, while Friend has the
	// actor as its outer and goes with it.
	UProbe* Holder = NewObject<UProbe>(GEngine);
	AActor* Actor = World().SpawnActor<AActor>();
	Holder->Friend = NewObject<UProbe>(Actor);
	const TWeakObjectPtr<AActor> Weak = Actor;
	FScriptCall KeptCall(Holder, "Add");
	KeptCall.With("Witness", Holder->Friend);

	Actor->Destroy();
	// The weak pointer shows the destruction at once, but Friend stays in memory until the frame
	// has run.
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_TRUE(Holder->Friend->IsValidLowLevel());
	RunFrames();
	EXPECT_EQ(Holder->Friend, nullptr);
	EXPECT_TRUE(KeptCall.Invoke());
	EXPECT_EQ(Holder->Friend, nullptr) << "the call passed a freed object";

	// These take over the freed places in the object array.
	Holder->Friend = NewObject<UProbe>(NewObject<UProbe>(&World()));
	EXPECT_FALSE(Weak.IsValid());
	// Friend hangs on the world through another probe, so leaving the map must reach objects two
	// levels down.
	Travel(TEXT("Empty"));
	EXPECT_EQ(Holder->Friend, nullptr);
}

TEST_F(ObjectTest, ConfigReachesSubclassesAndInstancesAndAMalformedValueKeepsItsDefault)
{
	// Rate is found in spite of the small letter and the quotes. Perhaps costs one warning and
	// leaves bSwitch false. The 9 does not reach Total, and no warning says so.
	Configure("Game", "/Script/TestContent.Probe", "rate=\"2.5\"\nbSwitch=Perhaps\nTotal=9");
	Configure("Game", "/Script/TestContent.DerivedProbe", "bSwitch=true");
	Boot();

	EXPECT_THAT(TakeLog(),
		ElementsAre(HasSubstr("Config/DefaultGame.ini: [/Script/TestContent.Probe] bSwitch: expected True or False")));
	const UProbe* Base = NewObject<UProbe>(&World());
	const UProbe* Derived = NewObject<UDerivedProbe>(&World());
	EXPECT_EQ(std::tuple(Base->Rate, Base->bSwitch, Base->Total), std::tuple(2.5f, false, 0));
	EXPECT_EQ(std::tuple(Derived->Rate, Derived->bSwitch), std::tuple(2.5f, true));
}

TEST_F(ObjectTest, NotificationsGoNewestFirstAndSkipTheDeadAndTheRemoved)
{
	struct FListener
	{
		std::function<void()> Work;
		void Run(int32 /*Amount*/, UProbe* /*Witness*/) const { Work(); }
	};
	Boot();
	TMulticastDelegate<int32, UProbe*> Notification;
	UProbe* Alive = NewObject<UProbe>(&World());
	UProbe* Dead = NewObject<UProbe>(&World());
	FListener Removed{[] { ADD_FAILURE() << "called after its removal"; }};
	// Runs first, turning 0 into 0 and removing Removed before its turn; then Alive adds 3. In the
	// opposite order Total would end as 3 * 10 = 30.
	FListener Newest{[&] {
		Alive->Total *= 10;
		Notification.RemoveAll(&Removed);
	}};
	Notification.AddUObject(Alive, &UProbe::Add);
	Notification.AddUObject(Dead, &UProbe::Add);
	Notification.AddRaw(&Removed, &FListener::Run);
	Notification.AddRaw(&Newest, &FListener::Run);

	Dead->MarkPendingKill();
	Notification.Broadcast(3, nullptr);
	EXPECT_EQ(Alive->Total, 3);
	EXPECT_EQ(Dead->Total, 0);
}
