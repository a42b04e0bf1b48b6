/*
 * Hands the command line and SAMPLE_DIR to GuardedMain, whose result becomes the exit code.
 */
#include "Launch.h"

int main(int ArgumentCount, char** Arguments)
{
	return GuardedMain(ArgumentCount, Arguments, SAMPLE_DIR);
}
