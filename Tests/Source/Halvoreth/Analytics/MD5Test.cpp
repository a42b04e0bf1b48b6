/*
 * Hashes fixed strings and compares the hexadecimal digests with known ones, including messages of
 * one repeated byte whose lengths lie around the points where the padding needs another block.
 */
#include "Analytics/MD5.h"

#include <gtest/gtest.h>

TEST(MD5Test, MatchesRfc1321AndMd5sumRoundThePaddingBoundaries)
{
	// Padding adds one byte and an eight-byte length: 55 + 1 + 8 fills a 64-byte block exactly,
	// whereas 56 needs a second block; 119 and 120 repeat this one block later. The byte E9 has
	// its high bit set, so sign extension of a char would show.
	const struct
	{
		std::string Text;
		const char* Digest;
	} Cases[] = {
		{"", "d41d8cd98f00b204e9800998ecf8427e"},
		{"a", "0cc175b9c0f1b6a831c399e269772661"},
		{"abc", "900150983cd24fb0d6963f7d28e17f72"},
		{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
		{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
		{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
		{"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
			"57edf4a22be3c955ac49da2e2107b67a"},
		{std::string(55, '\xE9'), "30abf1207e5a04797210e373fb6172f4"},
		{std::string(56, '\xE9'), "5cafc859052b4ab6cfd36829c3f5433f"},
		{std::string(57, '\xE9'), "641cd4c3799f414233e3f1a09e929fa3"},
		{std::string(63, '\xE9'), "ca7e8e54765f12da3ed00aa2e36aee87"},
		{std::string(64, '\xE9'), "231d36e96e93f3d5b002c95012ec74c4"},
		{std::string(65, '\xE9'), "485c936456f306fb7fa21f857a683bba"},
		{std::string(119, '\xE9'), "fc07448e352066d76119c09e89a2c198"},
		{std::string(120, '\xE9'), "d72e4d55264b8b044d5dee80e7c6bde2"},
		{std::string(128, '\xE9'), "ed0480cc9b131569f6ad50570deed720"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(MD5HexDigest(Case.Text), Case.Digest) << Case.Text.size() << " bytes";
	}
}
