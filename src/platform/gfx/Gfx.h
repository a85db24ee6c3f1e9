// The drawing layer: bitmaps, canvases, picture files, picture lists and
// fonts. Nothing in it knows about windows or SDL.
#pragma once

#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Color.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/FontCache.h"
#include "platform/gfx/ImageIO.h"
#include "platform/gfx/PictureList.h"
#include "platform/gfx/Rect.h"
