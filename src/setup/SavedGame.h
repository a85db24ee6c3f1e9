// Saving a game in progress and loading it again. A save writes the whole
// file beside the old one and renames it over it, so a crash never leaves a
// torn save. A load checks the whole file and loads it into a scratch game
// first: a damaged file leaves the running game exactly as it was. The map,
// the scenario and the textures are not saved; a load reads them again by
// number.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "setup/PrepareMission.h"
#include "world/Game.h"
#include "world/LoadResult.h"

namespace thalvane {

// The folder of saved games under the base directory.
constexpr std::string_view kSaveFolder = "SAVE";

// The message of every refused load, followed by what is wrong.
constexpr std::string_view kNotASavedGame = "This is not a Thalvane saved game, or it is damaged: ";

// The name the save dialog proposes: "Cm_US_", "Cm_GER_" or "Cm_UK_" in a
// campaign of nation 1, 2 or 3, then the scenario name, cut to 33
// characters, then " T" and the turn number.
std::string proposed_save_name(const GameState& s);

// The folder the save and load dialogs list, made when it is missing.
// Temporary files that killed saves left there are removed first.
std::filesystem::path saves_folder(const platform::BaseDirectory& base);

// Where a name the user typed is saved: lower-cased, ".sav" appended, in the
// save folder. None, with error set, for a name that is not a plain file
// name (it would leave the folder).
std::optional<std::filesystem::path> save_path_for(const platform::BaseDirectory& base, std::string_view typed,
                                                   std::string& error);

// Writes the game to file, with stored_turn as its turn (the turn message
// screen stores the turn - 1, the HQ screen the turn). On failure the old
// file is untouched, nothing half-written is left, and error says why.
// Temporary files that killed saves left in the folder are removed first.
bool save_game(const GameState& s, int stored_turn, const std::filesystem::path& file, std::string& error);

// Loads a saved game's bytes into g: its variables, scenario, map and tables
// and its units; then the texture set. A file whose game would break one of
// the game's invariants is refused too. A refused file changes nothing in g.
// Playing the game on takes the steps of load_game_for_play
// (setup/LoadGameForPlay.h) after it.
LoadResult load_saved_bytes(Game& g, std::span<const std::uint8_t> bytes, const TextureSetLoader& load_textures = {});

// Reads a saved game file and loads it as load_saved_bytes does; a refusal
// is also a line on stderr naming the file.
LoadResult load_game(Game& g, const std::filesystem::path& file, const TextureSetLoader& load_textures = {});

}  // namespace thalvane
