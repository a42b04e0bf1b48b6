/*
 * Keeps events in two forms that grow in step: a typed record in a vector, and a JSON object in
 * the array of its category. The two Add methods lock eventMutex, store the record and hand it to
 * EnqueueEvent, which joins the common members with the record's own. Arrows are merely counted
 * during play; the destructor turns the counts and the session's length into events, and so must
 * do this before it frees the document and the arrays.
 */
#include "Analytics/AnalyticsManager.h"

#include "Analytics/AnalyticsConstants.h"
#include "Analytics/AnalyticsText.h"
#include "Analytics/MD5.h"
#include "Misc/Guid.h"

#include <windows.h>

using namespace AnalyticsConstants;

static const size_t UserIDLength = 10;

UAnalyticsManager::UAnalyticsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer), jsonDocument(new rapidjson::Document)
{
	jsonDocument->SetObject();
	// EnqueueEvent finds the array with at(), which throws for a missing key, so each category
	// that a record can carry needs its array from the start.
	categoryArrays[DesignCategory].reset(new rapidjson::Value(rapidjson::kArrayType));
	categoryArrays[ErrorCategory].reset(new rapidjson::Value(rapidjson::kArrayType));

	userID = GetMachineID();
	sessionID = NewSessionID();
	build = BuildTag;
	isValid = true;

	eventIDs.Add(EAnalyticsEvents::PlayerFall, TEXT("Game:PlayerFall"));
	eventIDs.Add(EAnalyticsEvents::PlayerStuck, TEXT("Game:PlayerStuck"));
	eventIDs.Add(EAnalyticsEvents::EndGame, TEXT("Game:EndGame"));
	eventIDs.Add(EAnalyticsEvents::LeaveArea, TEXT("Game:LeaveArea"));
	eventIDs.Add(EAnalyticsEvents::RegularArrowsShot, TEXT("Arrows:RegularShot"));
	eventIDs.Add(EAnalyticsEvents::SteerableArrowsShot, TEXT("Arrows:SteerableShot"));
	eventIDs.Add(EAnalyticsEvents::RegularArrowsHit, TEXT("Arrows:RegularHit"));
	eventIDs.Add(EAnalyticsEvents::SteerableArrowsHit, TEXT("Arrows:SteerableHit"));

	// Last, so that the work above does not count as play.
	sessionStart = _time64(nullptr);
}

UAnalyticsManager::~UAnalyticsManager()
{
	// Both calls lock eventMutex through AddAnalyticEvent, so the destructor must not hold it
	// here: a std::mutex cannot be locked twice by one thread.
	RecordEndGame();
	RecordArrowCounts();

	// The arrays may go after their pool: a pooled value does not touch its elements when it is destroyed.
	jsonDocument.reset();
	categoryArrays.at(DesignCategory).reset();
	categoryArrays.at(ErrorCategory).reset();
}

// NOLINTBEGIN(performance-unnecessary-value-param): reflected signatures are the contract with content.

void UAnalyticsManager::AddAnalyticEvent(EAnalyticsEvents eventID, FString area, FVector position, float value)
{
	if (eventIDs.Num() == 0)
	{
		return;
	}

	// Held until the end of the call, so that no other thread can add a record between this one
	// and its JSON twin, which would break the matching order of the two lists.
	const std::lock_guard<std::mutex> Lock(eventMutex);
	const FString* EventText = eventIDs.Find(eventID);
	if (!EventText)
	{
		return;
	}

	AnalyticsDesignEvent Event(ToAnalyticsText(*EventText));
	Event.area = ToAnalyticsText(area);
	Event.x = position.X;
	Event.y = position.Y;
	Event.z = position.Z;
	Event.value = value;
	designEvents.push_back(std::move(Event));
	// Event has been moved from, so the stored record is passed. The reference must not be kept,
	// since a later push_back may move the records elsewhere.
	EnqueueEvent(designEvents.back());
}

void UAnalyticsManager::AddErrorEvent(
	FString eventID, FString message, FString severity, FString area, FVector position)
{
	const std::lock_guard<std::mutex> Lock(eventMutex);

	AnalyticsErrorEvent Event(ToAnalyticsText(eventID));
	Event.message = ToAnalyticsText(message);
	Event.severity = ToAnalyticsText(severity);
	Event.area = ToAnalyticsText(area);
	Event.x = position.X;
	Event.y = position.Y;
	Event.z = position.Z;
	errorEvents.push_back(std::move(Event));
	EnqueueEvent(errorEvents.back());
}

// NOLINTEND(performance-unnecessary-value-param)

void UAnalyticsManager::IncrementArrowsHit(bool isSteerable)
{
	// The conditional yields the chosen counter itself and not a copy, so the increment reaches
	// the member.
	++(isSteerable ? steerableArrowsHit : regularArrowsHit);
}

void UAnalyticsManager::IncrementArrowsShot(bool isSteerable)
{
	++(isSteerable ? steerableArrowsShot : regularArrowsShot);
}

void UAnalyticsManager::SendEvents() {}

std::string UAnalyticsManager::GetMachineID()
{
	DWORD SerialNumber = 0;
	// A null root path selects the root of the current directory's drive. The other outputs are
	// null because just the serial number is wanted.
	if (!GetVolumeInformationW(nullptr, nullptr, MAX_PATH + 1, &SerialNumber, nullptr, nullptr, nullptr, MAX_PATH + 1))
	{
		return "BAD_MACHINE_ID";
	}
	// The number is hashed as decimal text, and the first 10 of the digest's 32 digits are kept.
	// The same serial number thus gives the same user ID in every session.
	return MD5HexDigest(std::to_string(SerialNumber)).substr(0, UserIDLength);
}

std::string UAnalyticsManager::NewSessionID()
{
	return ToAnalyticsText(FGuid::NewGuid().ToString(EGuidFormats::Digits));
}

void UAnalyticsManager::EnqueueEvent(const AnalyticsEvent& Event)
{
	rapidjson::Value Object(rapidjson::kObjectType);
	AddCommonMembers(Object);
	Event.Serialize(Object, jsonDocument->GetAllocator());
	// PushBack moves Object into the array and leaves the local value null. It draws on the same
	// allocator as the members, so all of them live equally long.
	categoryArrays.at(Event.category)->PushBack(Object, jsonDocument->GetAllocator());
}

void UAnalyticsManager::AddCommonMembers(rapidjson::Value& Object)
{
	AnalyticsEvent::FAllocator& Allocator = jsonDocument->GetAllocator();
	AnalyticsEvent::AddText(Object, "user_id", userID, Allocator);
	AnalyticsEvent::AddText(Object, "session_id", sessionID, Allocator);
	AnalyticsEvent::AddText(Object, "build", build, Allocator);
}

void UAnalyticsManager::RecordEndGame()
{
	// An unset X is enough for AddPosition to leave out all three coordinates.
	const FVector NoPosition(AnalyticsEvent::Unset, AnalyticsEvent::Unset, AnalyticsEvent::Unset);
	// Whole seconds of wall-clock time: a start at 1000 and an end at 1090 give 90.
	const float Seconds = static_cast<float>(_time64(nullptr) - sessionStart);
	AddAnalyticEvent(EAnalyticsEvents::EndGame, FString(), NoPosition, Seconds);
}

void UAnalyticsManager::RecordArrowCounts()
{
	const auto Record = [this](EAnalyticsEvents Event, int32 Count) {
		// The zero vector counts as a set position, so these events carry x, y and z of 0, unlike
		// EndGame.
		AddAnalyticEvent(Event, FString(), FVector::ZeroVector, static_cast<float>(Count));
	};
	Record(EAnalyticsEvents::RegularArrowsShot, regularArrowsShot);
	Record(EAnalyticsEvents::SteerableArrowsShot, steerableArrowsShot);
	Record(EAnalyticsEvents::RegularArrowsHit, regularArrowsHit);
	Record(EAnalyticsEvents::SteerableArrowsHit, steerableArrowsHit);
}
