#pragma once

#include <string>

/** The MD5 digest (RFC 1321) of the text's bytes, as 32 lowercase hexadecimal digits. Not for security. */
std::string MD5HexDigest(std::string Text);
