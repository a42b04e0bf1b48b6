#pragma once

#include <functional>
#include <sstream>
#include <string>

/** Joins whatever a stream can print into one UTF-8 text. */
template <typename... TPieces>
std::string Concat(const TPieces&... Pieces)
{
	std::ostringstream Stream;
	(Stream << ... << Pieces);
	return Stream.str();
}

/** Lists the items, or what Project gives for each, with commas between them. */
template <typename TItems, typename TProjection = std::identity>
std::string Join(const TItems& Items, TProjection Project = {})
{
	std::string Text;
	for (const auto& Item : Items)
	{
		Text += Concat(Text.empty() ? "" : ", ", std::invoke(Project, Item));
	}
	return Text;
}

/** Where bad input is reported, one line each, by default on standard error. Game thread only. */
class FLog
{
public:
	/** What was asked for has not been done. */
	template <typename... TPieces>
	static void Error(const TPieces&... Pieces)
	{
		Write(Concat("error: ", Pieces...));
	}

	/** Something was left out or replaced by its default, and the work goes on. */
	template <typename... TPieces>
	static void Warning(const TPieces&... Pieces)
	{
		Write(Concat("warning: ", Pieces...));
	}

	/** Null restores standard error. */
	static void Redirect(std::function<void(const std::string& Line)> Sink);

private:
	static void Write(const std::string& Line);
};
