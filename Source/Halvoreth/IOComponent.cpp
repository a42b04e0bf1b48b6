/*
 * Turns an item's name into a path below LoreItems and reads the file if the path stays inside
 * that folder.
 */
#include "IOComponent.h"

#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

static bool IsInsideFolder(const FString& Path, const FString& Folder)
{
	// The file system would stop reading at a NUL, and so open another file than the one tested here.
	int32 NulIndex = INDEX_NONE;
	if (Path.FindChar(TEXT('\0'), NulIndex))
	{
		return false;
	}
	// Making both paths absolute resolves "..", so LoreItems/../Other.txt no longer starts with
	// the folder and is refused.
	const FString FullFolder = FPaths::ConvertRelativePathToFull(Folder);
	return FPaths::ConvertRelativePathToFull(Path).StartsWith(FullFolder, ESearchCase::CaseSensitive);
}

UIOComponent::UIOComponent() : Super(FObjectInitializer::Get())
{
	bWantsBeginPlay = true;
	PrimaryComponentTick.bCanEverTick = true;
}

void UIOComponent::BeginPlay()
{
	Super::BeginPlay();
}

void UIOComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
}

bool UIOComponent::LoadLoreItem(FString LoreName, FString& str)
{
	// "Old King" is read from Old_King.txt. LoreName is a copy, so the caller's text keeps its
	// blanks.
	LoreName.ReplaceInline(TEXT(" "), TEXT("_"));

	// The closing slash keeps a sibling such as LoreItemsOld from passing the prefix test.
	const FString Folder = FPaths::GameContentDir() + TEXT("LoreItems/");
	const FString Path = Folder + LoreName + TEXT(".txt");
	// The test comes first, so a refused path is never opened.
	return IsInsideFolder(Path, Folder) && FFileHelper::LoadFileToString(str, *Path);
}
