#pragma once

#include "Misc/Log.h"
#include "Script/ScriptCall.h"
#include "TestGame.h"
#include "Text/StringConv.h"

#include <gmock/gmock.h>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/** A test with a game to boot. It fails if anything is logged that the test does not take. */
class FGameFixture : public testing::Test, public FTestGame
{
public:
	FGameFixture();
	~FGameFixture() override;

	/** The lines logged since the last call. */
	std::vector<std::string> TakeLog() { return std::exchange(Log, {}); }

private:
	std::vector<std::string> Log;
};

/** Makes the call and returns its bool result; a call that cannot be made fails the test. */
bool Ask(FScriptCall Call);

/** Waits for another thread or process, never for the clock. Returns false when it has given up. */
bool WaitFor(const std::function<bool()>& Condition);

inline std::ostream& operator<<(std::ostream& Stream, const FVector2D& Vector)
{
	return Stream << '(' << Vector.X << ", " << Vector.Y << ')';
}

inline std::ostream& operator<<(std::ostream& Stream, const FVector& Vector)
{
	return Stream << '(' << Vector.X << ", " << Vector.Y << ", " << Vector.Z << ')';
}

MATCHER_P2(IsNear, Expected, Tolerance, "")
{
	return (arg - Expected).Size() <= Tolerance;
}
