#include "MoviePlayer.h"

#include "DefaultGameMoviePlayer.h"

/** Changes only while there is no loading thread. */
static TSharedPtr<FDefaultGameMoviePlayer> GMoviePlayer;

TSharedPtr<IGameMoviePlayer> GetMoviePlayer()
{
	return GMoviePlayer;
}

void InitializeMoviePlayer()
{
	GMoviePlayer = MakeShareable(new FDefaultGameMoviePlayer);
}

void ShutdownMoviePlayer()
{
	if (GMoviePlayer.IsValid())
	{
		// A widget on the loading thread may still be asking for the player.
		GMoviePlayer->CloseScreen();
		GMoviePlayer.Reset();
	}
}
