// The sea objects the terrain textures show, each drawn into a white 42 x 42
// tile in a theatre's colours. SeaTextures.cpp decides which object each
// texture number shows.
#pragma once

#include "datagen/Paint.h"

namespace thalvane::datagen::sea_objects {

enum class Feature { ice_floes, icebergs, weed, volcano, mud_flat, chalk_stack, palm_atoll, coral_lagoon, mangrove,
                     limestone_stacks, chapel_islet, stilt_village };

struct Style {
  Color sand, growth, rock;  // beach, vegetation, stone
  double green;              // how much of an islet is overgrown, 0..1
  Feature features[2];       // textures 15 and 16
};

// Islet shapes: radii, the centre's offset, and a seed for the coastline.
struct IsletShape {
  double rx, ry;
  Vec centre{21, 21};
  int seed = 1;
};

void islet(Bitmap& t, const Style& s, const IsletShape& shape);
// An islet bitten by a round bay on its east side.
void crescent_islet(Bitmap& t, const Style& s);
void reef(Bitmap& t, const Style& s, double rx, double ry, int seed, bool ring = false);
void rocks(Bitmap& t, const Style& s, int count, int seed, double spread, double size = 1);
void wreck(Bitmap& t);
void mine_field(Bitmap& t);
void lighthouse(Bitmap& t, const Style& s);
void buoy(Bitmap& t);
void sandbank(Bitmap& t, const Style& s, double rx, double ry, int seed);
void feature(Bitmap& t, const Style& s, Feature f, double scale);
void fishing_fleet(Bitmap& t);
void oil_slick(Bitmap& t);
void seaplane_buoy(Bitmap& t);
void coastal_fort(Bitmap& t, const Style& s);
void weed_bed(Bitmap& t, int seed);
void flotsam(Bitmap& t);

}  // namespace thalvane::datagen::sea_objects
