// What each terrain texture shows. MR_TEX.BMP holds one row of 34 textures
// per theatre; a mission draws from its theatre's row. Textures 1..20 keep
// one meaning in every row, so a map file can name a sea object by kind
// 100 + texture (101..120) whatever the theatre; 21..34 are further variants
// in the theatre's style.
#pragma once

namespace thalvane::datagen::sea_textures {

// Texture rows, counted from 1 as the scenario's texture row counts them.
constexpr int kNorthAtlantic = 1;
constexpr int kMidAtlantic = 2;
constexpr int kNorthSea = 3;  // Channel approaches and North Sea
constexpr int kCentralPacific = 4;
constexpr int kSouthPacific = 5;
constexpr int kMediterranean = 6;
constexpr int kChannelCoast = 7;
constexpr int kMalaya = 8;  // Malaya and Indonesia
constexpr int kTheatres = 8;

// Texture numbers 1..34 (picture list index n - 1).
constexpr int kIsletTiny = 1;
constexpr int kIsletSmall = 2;
constexpr int kIsletMedium = 3;
constexpr int kIsletLarge = 4;
constexpr int kReef = 5;
constexpr int kReefWide = 6;
constexpr int kRock = 7;
constexpr int kRocks = 8;
constexpr int kWreck = 9;
constexpr int kMineField = 10;
constexpr int kLighthouse = 11;
constexpr int kBuoy = 12;
constexpr int kSandbank = 13;
constexpr int kSandbankLong = 14;
constexpr int kTheatreFeature = 15;       // ice floes, palm atoll, weed ... by theatre (below)
constexpr int kTheatreFeatureOther = 16;  // the theatre's second feature
constexpr int kFishingFleet = 17;
constexpr int kOilSlick = 18;
constexpr int kSeaplaneBuoy = 19;
constexpr int kCoastalFort = 20;
constexpr int kIsletLong = 21;
constexpr int kIsletCrescent = 22;
constexpr int kIsletTwin = 23;
constexpr int kIsletHigh = 24;  // a large islet with a rocky summit
constexpr int kRockStack = 25;
constexpr int kRockChain = 26;
constexpr int kReefRing = 27;
constexpr int kReefScattered = 28;
constexpr int kSandbankSmall = 29;
constexpr int kSandbankBar = 30;
constexpr int kTheatreFeatureSmall = 31;       // a smaller texture 15
constexpr int kTheatreFeatureOtherSmall = 32;  // a smaller texture 16
constexpr int kWeedBed = 33;
constexpr int kFlotsam = 34;
constexpr int kTextures = 34;

// The map-object kind that places texture n, and back.
constexpr int kFirstObjectKind = 101;
constexpr int kLastObjectKind = 120;
constexpr int texture_of_kind(int kind) { return kind - 100; }

// Features 15 and 16 by theatre:
//   North Atlantic   ice floes, icebergs
//   Mid Atlantic     drifting weed, a volcanic cone
//   North Sea        tidal mud flat, chalk stack
//   Central Pacific  palm atoll, coral lagoon
//   South Pacific    volcanic cone, mangrove
//   Mediterranean    limestone stacks, islet with a chapel
//   Channel coast    chalk stack, tidal mud flat
//   Malaya           mangrove, stilt village

}  // namespace thalvane::datagen::sea_textures
