#pragma once

#include "Platform/GenericApplication.h"

/** The frames of a GIF file; none when it is missing or broken. Needs no display. */
std::vector<FMovieFrame> DecodeGif(const FString& Filename);
