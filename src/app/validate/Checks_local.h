// The kinds of check, one file each; validate_data_tree runs them in order.
#pragma once

#include "app/validate/Findings.h"
#include "app/validate/Tree.h"

namespace thalvane::validate {

// BAZE/SCEN/SCENARIO.FLS: size, numbering, keys, kinds, campaign lists,
// map files, texture rows and the fields setup relies on.
void check_scenario_catalogue(const Tree& tree, Findings& findings);
// Every map a played record names, alone and with each record that uses it.
void check_maps(const Tree& tree, Findings& findings);
// BAZE/TAKT.TXT: both fleets of every played record, against its record and map.
void check_deployment_file(const Tree& tree, Findings& findings);
// Every played record set up headless at every difficulty.
void check_dry_runs(const Tree& tree, Findings& findings);
// BAZE/IME: a full section for every type of every nation.
void check_ship_names(const Tree& tree, Findings& findings);
// BAZE/RANK: 28 named ranks per nation.
void check_rank_names(const Tree& tree, Findings& findings);
// BAZE/SK1..SK3.OBJ: 15 records of 52 bytes.
void check_score_tables(const Tree& tree, Findings& findings);
// BAZE/TXT side texts, BAZE/LEVEL.TXT and help/help.htm.
void check_texts(const Tree& tree, Findings& findings);
// BAZE/LEVEL.TXT, part of the texts: every entry read and inside its panel.
void check_level_file(const Tree& tree, Findings& findings);
// EFF: every effect file, RIFF/WAVE PCM.
void check_effects(const Tree& tree, Findings& findings);
// The graphics set through its loader: sizes, masks, texture rows.
void check_graphics_set(const Tree& tree, Findings& findings);
// The backgrounds, emblems and pictures the screens name.
void check_screen_pictures(const Tree& tree, Findings& findings);

}  // namespace thalvane::validate
