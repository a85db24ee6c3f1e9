// The autosaves: the game as it stood at the latest moments of the battles
// played, kept without the player doing anything. They live in a folder of
// their own inside the saves folder, "autosave", as autosave-<n>.sav with n
// counting up; a name the player types for a save can hold no folder, so no
// save of the player's is ever overwritten by one, nor one by the player.
// Only the newest three are kept. Every write is atomic, as every save's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Paths.h"
#include "world/GameState.h"

namespace thalvane {

constexpr std::string_view kAutosaveFolder = "autosave";  // inside the saves folder
constexpr std::size_t kAutosavesKept = 3;

// The autosave folder, made when it is missing.
std::filesystem::path autosave_folder(const platform::BaseDirectory& base);

// The autosaves in folder, the newest (the highest number) first. Other
// files there are no autosaves and are left alone.
std::vector<std::filesystem::path> list_autosaves(const std::filesystem::path& folder);

// The newest autosave of base's saves folder; none when there is none.
std::optional<std::filesystem::path> newest_autosave(const platform::BaseDirectory& base);

// Writes s, with stored_turn as its turn, as the newest autosave in folder
// and removes all but the newest kAutosavesKept. A game the newest autosave
// already holds byte for byte is not written again (the close after a phase
// start that saved it, say), so that the three stay three moments. The file
// that holds the game, or none with error set; a failed write leaves the
// autosaves as they were.
std::optional<std::filesystem::path> write_autosave(const GameState& s, int stored_turn,
                                                    const std::filesystem::path& folder, std::string& error);

}  // namespace thalvane
