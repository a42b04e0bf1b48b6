/*
 * Draws a row of copies of one brush, each scaled and faded by a cosine of the paint time, so the
 * animation keeps no state between frames.
 */
#include "Widgets/SThrobber.h"

#include "Styling/CoreStyle.h"

#include <numbers>

/** A piece's size and opacity, from 0.25 to 1, for a phase in turns. */
static float Swell(double Phase)
{
	return static_cast<float>(0.625 + 0.375 * std::cos(2.0 * std::numbers::pi * Phase));
}

FVector2D SThrobber::ComputeDesiredSize(float /*LayoutScale*/)
{
	const FVector2D Cell = FCoreStyle::ThrobberChunk.ImageSize;
	return {Cell.X * static_cast<float>(NumPieces), Cell.Y};
}

void SThrobber::OnPaint(const FGeometry& Geometry, FPaintContext& Context) const
{
	const FSlateBrush& Brush = FCoreStyle::ThrobberChunk;
	for (int32 Piece = 0; Piece < NumPieces; ++Piece)
	{
		// Each piece trails the one before it by an equal share of the cycle: a third with three
		// pieces.
		const float Amount = Swell(Context.Time - static_cast<double>(Piece) / NumPieces);
		const FVector2D Size = Brush.ImageSize * Amount;
		const FVector2D Cell(Brush.ImageSize.X * static_cast<float>(Piece), 0.f);

		FColor Color = Brush.Tint;
		Color.A = static_cast<uint8>(255.f * Amount);
		// Half the leftover on each side keeps a shrunken piece centred in its full-size cell.
		const FGeometry Place = Geometry.MakeChild(Cell + (Brush.ImageSize - Size) * 0.5f, Size);
		Context.Draw(Brush.Shape, Place, Color).Resource = Brush.Name;
	}
}
