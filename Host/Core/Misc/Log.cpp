#include "Misc/Log.h"

#include <iostream>

static std::function<void(const std::string&)> GSink;

void FLog::Redirect(std::function<void(const std::string& Line)> Sink)
{
	GSink = std::move(Sink);
}

void FLog::Write(const std::string& Line)
{
	if (GSink)
	{
		GSink(Line);
	}
	else
	{
		std::cerr << Line << '\n';
	}
}
