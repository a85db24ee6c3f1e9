// Drawing helpers the picture generators share: colour mixing, a noise that
// repeats with a given period (so tiles join seamlessly), filled shapes in
// sub-pixel coordinates, and sheets assembled from tiles. Every shape is
// drawn in "ink": pure white is kept for the transparent background of
// masked sheets, and the land green (0, 128, 0) for land pieces, so ink
// never takes either.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "datagen/DataTree.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Color.h"

namespace thalvane::datagen {

using platform::Bitmap;
using platform::Color;

struct Vec {
  double x = 0, y = 0;
};

// a when t is 0, b when t is 1.
Color mix(Color a, Color b, double t);
// c made lighter (amount > 0) or darker (amount < 0) by amount of 255.
Color shade(Color c, int amount);
// The colour shapes draw: c, unless it is pure white or the land green.
Color ink(Color c);

// A value 0..1 for lattice point (x, y), fixed by seed.
double hash01(int x, int y, int seed);
// Smooth value noise 0..1 that repeats every period pixels in x and y; the
// lattice has cells of cell pixels (period a multiple of cell).
double tiled_noise(double x, double y, int period, int cell, int seed);

// The distance of pixel (x, y) from c relative to an ellipse of radii rx,
// ry whose edge is made ragged by noise of seed: below 1 is inside.
double ragged_distance(int x, int y, Vec c, double rx, double ry, int seed);

void put(Bitmap& b, int x, int y, Color c);
void fill_rect(Bitmap& b, int x, int y, int width, int height, Color c);
// The pixels whose centres lie inside the polygon (even-odd rule).
void fill_polygon(Bitmap& b, const std::vector<Vec>& points, Color c);
// The pixels whose centres lie inside the ellipse.
void fill_ellipse(Bitmap& b, Vec centre, double rx, double ry, Color c);
// A line width pixels thick between two points.
void line(Bitmap& b, Vec from, Vec to, double width, Color c);
// picture onto b with its top-left at (x, y); pure white pixels skipped when masked.
void blit(Bitmap& b, const Bitmap& picture, int x, int y, bool masked = false);

// Draws picture k of a sheet into a tile that starts out white.
using TileArtist = std::function<void(Bitmap& tile, int k)>;
// A white sheet of columns x rows tiles of width x height with a one-pixel
// gap between them; tile k (row by row) is drawn by draw.
Bitmap grid_sheet(int columns, int rows, int width, int height, const TileArtist& draw);
// A white tile of width x height drawn by draw as tile k.
Bitmap drawn_tile(int width, int height, int k, const TileArtist& draw);

// Writes picture as a 24-bit BMP at a tree-relative path.
void write_bmp(const DataTree& tree, std::string_view relative, const Bitmap& picture);

}  // namespace thalvane::datagen
