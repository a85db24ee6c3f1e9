// The toolkit the screens are built with: the application object and its
// event loop, forms, controls, timers, the standard and file dialogs, and
// the headless script runner.
#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/DrawGrid.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ProgressBar.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Timer.h"
