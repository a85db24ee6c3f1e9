// The version text the game shows on its main menu and in its about message.
#pragma once

namespace thalvane {

inline constexpr char kVersionText[] = "Ver 2.22";

}  // namespace thalvane
