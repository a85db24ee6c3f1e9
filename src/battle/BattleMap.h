// The drawing pieces of the battle window: the map, the minimap and the two
// panels, each drawing on a paint box the window owns, and the view
// arithmetic the window's handlers use.
//   MapView.h         the map paint box: squares, the two views, range circle, scroll steps
//   SquareComposer.h  one square layer by layer; SquareCanvas.h: where it is composed
//   UnitMarks.h       type-label spots and armour-box rows; Placeholders.h: last-seen ships
//   MapGeometry.h     square sizes and positions of the two views
//   ViewSwitch.h      view origins for STR/TAC, minimap clicks and edge limits
//   Minimap.h         the minimap: layout, blocks, the view frame
//   InfoPanel.h       the unit information panel and the group list
//   AirPanel.h        the air panel and its deployment messages
//   BattlePictures.h  the pictures made ready when a battle starts
#pragma once

#include "battle/AirPanel.h"
#include "battle/BattlePictures.h"
#include "battle/InfoPanel.h"
#include "battle/MapGeometry.h"
#include "battle/MapView.h"
#include "battle/Minimap.h"
#include "battle/ViewSwitch.h"
