#include "Analytics/MD5.h"

#include "CoreTypes.h"

#include <cmath>

namespace
{
const size_t BlockSize = 64;
const size_t LengthFieldSize = 8;
const int32 StepsPerRound = 16;
const int32 StepCount = 4 * StepsPerRound;

/** By round; each round cycles through its four. */
const int32 Rotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

struct FState
{
	uint32 A;
	uint32 B;
	uint32 C;
	uint32 D;
};

uint32 RotateLeft(uint32 Value, int32 Bits)
{
	return Value << Bits | Value >> (32 - Bits);
}

uint32 SineConstant(int32 Step)
{
	return static_cast<uint32>(std::fabs(std::sin(Step + 1.0)) * 4294967296.0);
}

/** A block is sixteen little-endian words; the index wraps round. */
uint32 ReadWord(const char* Block, int32 Index)
{
	uint32 Word = 0;
	for (int32 Byte = 3; Byte >= 0; --Byte)
	{
		Word = Word << 8 | static_cast<uint8>(Block[Index % 16 * 4 + Byte]);
	}
	return Word;
}

/** The round's function of the state, plus the word of the block that the step takes. */
uint32 Mix(const FState& S, const char* Block, int32 Step)
{
	switch (Step / StepsPerRound)
	{
	case 0:
		return ((S.B & S.C) | (~S.B & S.D)) + ReadWord(Block, Step);
	case 1:
		return ((S.B & S.D) | (S.C & ~S.D)) + ReadWord(Block, 5 * Step + 1);
	case 2:
		return (S.B ^ S.C ^ S.D) + ReadWord(Block, 3 * Step + 5);
	default:
		return (S.C ^ (S.B | ~S.D)) + ReadWord(Block, 7 * Step);
	}
}

FState DigestBlock(const FState& Before, const char* Block)
{
	FState S = Before;
	for (int32 Step = 0; Step < StepCount; ++Step)
	{
		const uint32 Sum = S.A + Mix(S, Block, Step) + SineConstant(Step);
		S = FState{S.D, S.B + RotateLeft(Sum, Rotations[Step / StepsPerRound][Step % 4]), S.B, S.C};
	}
	return FState{Before.A + S.A, Before.B + S.B, Before.C + S.C, Before.D + S.D};
}

/** Fills the text up to whole blocks: a one bit, zeros, and its length in bits. */
void Pad(std::string& Text)
{
	const uint64 BitCount = static_cast<uint64>(Text.size()) * 8;
	Text += '\x80';
	while (Text.size() % BlockSize != BlockSize - LengthFieldSize)
	{
		Text += '\0';
	}
	for (size_t Byte = 0; Byte < LengthFieldSize; ++Byte)
	{
		Text += static_cast<char>(BitCount >> 8 * Byte);
	}
}

/** Low byte first. */
std::string ToHex(uint32 Word)
{
	const char* const Digits = "0123456789abcdef";
	std::string Hex;
	for (int32 Byte = 0; Byte < 4; ++Byte, Word >>= 8)
	{
		Hex += Digits[Word >> 4 & 0xF];
		Hex += Digits[Word & 0xF];
	}
	return Hex;
}
}

std::string MD5HexDigest(std::string Text)
{
	Pad(Text);
	FState State = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
	for (size_t Offset = 0; Offset < Text.size(); Offset += BlockSize)
	{
		State = DigestBlock(State, &Text[Offset]);
	}
	return ToHex(State.A) + ToHex(State.B) + ToHex(State.C) + ToHex(State.D);
}
