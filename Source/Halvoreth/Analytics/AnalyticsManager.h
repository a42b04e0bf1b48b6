#pragma once

#include "Analytics/AnalyticsDesignEvent.h"
#include "Analytics/AnalyticsErrorEvent.h"
#include "UObject/Object.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "AnalyticsManager.generated.h"

/** The design events. The manager itself records EndGame and the four arrow events, when it is destroyed. */
UENUM(BlueprintType)
enum class EAnalyticsEvents : uint8
{
	PlayerFall,
	PlayerStuck,
	EndGame,
	LeaveArea,
	RegularArrowsShot,
	SteerableArrowsShot,
	RegularArrowsHit,
	SteerableArrowsHit
};

/**
 * Keeps gameplay events in memory, each as a record and as a JSON object. Nothing is ever sent or saved.
 * Meant to be the engine's game singleton, which content reaches through GetAnalyticsManager.
 */
UCLASS(Blueprintable, BlueprintType)
class HALVORETH_API UAnalyticsManager : public UObject
{
	GENERATED_BODY()

public:
	explicit UAnalyticsManager(const FObjectInitializer& ObjectInitializer);

	/** Records the length of the session and the arrow counts, then frees everything. */
	~UAnalyticsManager() override;

	/**
	 * Records a design event; for an unknown eventID, nothing. A value or position.X of -FLT_MAX or NaN means that
	 * there is no value or no position. Any thread.
	 */
	UFUNCTION(BlueprintCallable, Category = "Analytics")
	void AddAnalyticEvent(EAnalyticsEvents eventID, FString area, FVector position, float value);

	/** Records an error event. Its JSON says nothing of it unless the first three texts are given. Any thread. */
	UFUNCTION(BlueprintCallable, Category = "Analytics")
	void AddErrorEvent(FString eventID, FString message, FString severity, FString area, FVector position);

	/** Counts an arrow that hit. Game thread only. */
	UFUNCTION(BlueprintCallable, Category = "Analytics")
	void IncrementArrowsHit(bool isSteerable);

	/** Counts an arrow that was shot. Game thread only. */
	UFUNCTION(BlueprintCallable, Category = "Analytics")
	void IncrementArrowsShot(bool isSteerable);

	/** Does nothing: the recorder has no transport. */
	UFUNCTION(BlueprintCallable, Category = "Analytics")
	void SendEvents();

private:
	friend class UAnalyticsSingletonLibrary;
	friend struct FAnalyticsInspector;

	/** Ten hexadecimal digits that stand for the current drive, or "BAD_MACHINE_ID". */
	static std::string GetMachineID();
	static std::string NewSessionID();

	/** Gives a stored record its JSON twin in categoryArrays. The caller holds eventMutex. */
	void EnqueueEvent(const AnalyticsEvent& Event);
	void AddCommonMembers(rapidjson::Value& Object);

	void RecordEndGame();
	void RecordArrowCounts();

	int32 regularArrowsShot = 0;
	int32 steerableArrowsShot = 0;
	int32 regularArrowsHit = 0;
	int32 steerableArrowsHit = 0;

	// The constructor fixes these, so they are read without the lock.

	bool isValid = false;

	/** Seconds since 1970-01-01 00:00:00 UTC. */
	int64 sessionStart = 0;
	TMap<EAnalyticsEvents, FString> eventIDs;
	std::string userID;
	std::string sessionID;
	std::string build;

	// eventMutex guards the rest. A list's n-th record belongs to the n-th element of its category's array.

	std::vector<AnalyticsDesignEvent> designEvents;
	std::vector<AnalyticsErrorEvent> errorEvents;

	/** Stays an empty object; it is here for its allocator, which holds every JSON value of this manager. */
	std::unique_ptr<rapidjson::Document> jsonDocument;
	std::mutex eventMutex;
	std::map<std::string, std::unique_ptr<rapidjson::Value>> categoryArrays;
};
