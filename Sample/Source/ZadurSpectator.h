#pragma once

#include "GameFramework/Pawn.h"

#include "ZadurSpectator.generated.h"

class STextBlock;
class SWidget;

/** The player in Zadur, who watches the jump course and can put the menu, and with it the cursor, away. */
UCLASS()
class AZadurSpectator : public APawn
{
	GENERATED_BODY()

public:
	void ReceiveBeginPlay() override;
	void SetupPlayerInputComponent(UInputComponent* InInputComponent) override;

private:
	void SetMenuShown(bool bShow);

	TSharedPtr<SWidget> Menu;
	TSharedPtr<SWidget> WayBack;
};
