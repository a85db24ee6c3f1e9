// The world model: the game state and what reads and writes it directly.
// Include this header, or the one file you need.
//   Game.h, GameState.h   the game context and its state tables
//   TypeCatalogue.h       the 47 unit types, type classes, target sets
//   Units.h               unit ids, sides, the unit table
//   Grid.h, CellCode.h    the map grids and the cell code
//   MapPlacement.h        units onto and off the map
//   Resets.h              full reset, economy reset, reset map
//   MapLoad.h             map files (MapFileText.h: their parser)
//   ScenarioFile.h        the scenario catalogue file; ScenarioRecordIO.h
//   ScenarioQueries.h     look-ups in the catalogue
//   ScenarioLoad.h        a scenario into the game, difficulty adjustment
//   RestrictionLines.h    the texts of a mission's restriction
//   PlaceNames.h          port names
//   HallOfFameFile.h      the hall of fame tables; HallOfFameRecordIO.h
//   LevelFile.h           the difficulty window's level illustration
//   SideText.h            the side texts, and what plain text is
//   ByteIO.h, UnitRecordIO.h  little-endian records
#pragma once

#include "world/ByteIO.h"
#include "world/CellCode.h"
#include "world/Game.h"
#include "world/GameState.h"
#include "world/Grid.h"
#include "world/HallOfFameFile.h"
#include "world/HallOfFameRecordIO.h"
#include "world/Headings.h"
#include "world/LevelFile.h"
#include "world/LoadResult.h"
#include "world/MapLoad.h"
#include "world/MapPlacement.h"
#include "world/PlaceNames.h"
#include "world/Resets.h"
#include "world/RestrictionLines.h"
#include "world/ScenarioFile.h"
#include "world/ScenarioLoad.h"
#include "world/ScenarioQueries.h"
#include "world/ScenarioRecordIO.h"
#include "world/SideText.h"
#include "world/TypeCatalogue.h"
#include "world/UnitRecordIO.h"
#include "world/Units.h"
